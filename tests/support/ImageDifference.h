#pragma once
// For widget tests: how far apart two pictures of one size are.

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace testsupport {

// The largest difference of any channel (red, green, blue, alpha) of any
// pixel, as QImage::pixel reads them.
inline int largestChannelDifference(const QImage &one, const QImage &other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    return largest;
}

} // namespace testsupport
