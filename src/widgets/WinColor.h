#pragma once

#include <QColor>
#include <cstdint>

// The game's colours are written as 0x00BBGGRR values, blue in the high byte;
// this turns one into a QColor so the numbers can stay as they were designed.
constexpr QRgb winRgb(std::uint32_t bgr)
{
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline QColor winColor(std::uint32_t bgr)
{
    return QColor(winRgb(bgr));
}

namespace palette {
inline constexpr std::uint32_t cream = 0xC6E6EC;    // main window, borders, hover captions
inline constexpr std::uint32_t darkBlue = 0x804000; // panel frames, button faces
inline constexpr std::uint32_t red = 0x0000FF;
inline constexpr std::uint32_t grey = 0x808080;
inline constexpr std::uint32_t memoBack = 0xE7F5F4; // help topic text boxes
} // namespace palette
