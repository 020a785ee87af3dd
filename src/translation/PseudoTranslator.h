#pragma once
// A made-up language for testing layouts: every text comes back with its
// letters accented and each line 40 % longer, as the longest of the shipped
// translations run, so that a window that clips or elides a translation
// shows it in English already. What a text's reader acts on stays as it
// is: the "%1" and "%n" markers, a menu's "&" mnemonic, HTML tags and
// entities.

#include <QTranslator>

class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

namespace pseudotext {

// How much longer each line of a text becomes.
inline constexpr double growth = 0.4;

// The pseudo-language's form of one English text.
QString of(const QString &english);

} // namespace pseudotext
