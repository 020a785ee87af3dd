#include "TileFaces.h"

#include "Artwork.h"
#include "Tiles.h"

const QPixmap &TileFaces::face(int code, qreal dpr)
{
    if (dpr != ratio) {
        ratio = dpr;
        faces = QVector<QPixmap>(artwork::tileFaceCount);
    }
    const int index = code >= 0 && code < artwork::tileFaceCount ? code : 0;
    QPixmap &cached = faces[index];
    if (cached.isNull())
        cached = artwork::tileFace(index, letterworth(index), dpr);
    return cached;
}
