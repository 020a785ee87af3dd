#pragma once

#include <QString>

// The texts of the help window's topics, line by line as they were written.
namespace helptexts {
QString overview(); // memo1
QString gamePlay(); // memo3
QString scoring();  // memo4
QString history();  // memo5
QString licence();  // memo6: the game's licence and the word list's credit

// Joins the hard-wrapped lines of each paragraph into one, so that the text
// box wraps it at its own width; blank lines still part paragraphs.
QString unwrapParagraphs(const QString &text);

// How a topic box shows a text: a line that ends in a blank runs on into the
// next one, as the sentence does, so the box wraps the paragraph at its own
// width instead of breaking it where the text was first written; every
// other line break stays.
QString runOnLines(const QString &text);
} // namespace helptexts
