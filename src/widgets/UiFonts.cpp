#include "UiFonts.h"

#include <QStringList>

namespace {
QFont makeFont(const QStringList &families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
} // namespace

namespace uifonts {

QFont sans(int pixelSize, bool bold)
{
    return makeFont({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")},
                    pixelSize, bold);
}

QFont arial(int pixelSize, bool bold)
{
    return sans(pixelSize, bold);
}

QFont serif(int pixelSize, bool bold)
{
    return makeFont(
        {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")},
        pixelSize, bold);
}

} // namespace uifonts
