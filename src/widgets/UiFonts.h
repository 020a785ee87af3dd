#pragma once

#include <QFont>

// The designed fonts were Windows faces. Liberation Sans is metric-compatible
// with Arial and stands in for the old "MS Sans Serif" bitmap face as well;
// Liberation Serif does the same for Times New Roman. Sizes are in pixels, as
// designed, so the layout does not depend on the screen's DPI setting.
namespace uifonts {
QFont sans(int pixelSize, bool bold = false);
QFont arial(int pixelSize, bool bold = false);
QFont serif(int pixelSize, bool bold = false);
} // namespace uifonts
