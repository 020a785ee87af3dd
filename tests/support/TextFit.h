#pragma once
// Finds the texts of a window that the player cannot read whole: a label or
// button whose text is wider (or, wrapped, taller) than the room it is
// given, measured in the font it is drawn in, and a text that was shortened
// with an ellipsis. Only what is visible in the window counts.

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace textfit {

struct Misfit {
    QString widget; // object names from the window down, "/"-separated
    QString text;
    QString why;    // "wider", "taller", "elided"
    int needed = 0; // pixels the text takes
    int given = 0;  // pixels it has
};

std::vector<Misfit> misfits(const QWidget &window);

// One line per misfit, for a test's failure message.
std::string describe(const std::vector<Misfit> &found);

} // namespace textfit
