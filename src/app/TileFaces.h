#pragma once

#include <QPixmap>
#include <QVector>

// The 27 tile faces (0 blank, 1 to 26 the letters with their values), drawn
// when first asked for at a given pixel ratio and kept for the run.
class TileFaces {
public:
    const QPixmap &face(int code, qreal dpr);

private:
    qreal ratio = 0;
    QVector<QPixmap> faces;
};
