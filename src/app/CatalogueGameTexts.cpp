/*
 * Builds the core's sentences by looking each one up in the installed translations and filling in
 * its values. Text crosses between the core's UTF-8 std::string and QString through in() and
 * out(). The lookup runs on each call, so a sentence follows whichever translator is installed at
 * that moment.
 */
#include "CatalogueGameTexts.h"

#include "GameClock.h"

#include <QCoreApplication>
#include <QString>

// The catalogues file these sentences under "GameTexts", the core's name for them.
namespace {

std::string out(const QString &text)
{
    return text.toStdString();
}

QString in(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

std::string CatalogueGameTexts::greeting(const std::string &playerName) const
{
    // The name is the player's own and is never translated.
    return out(QCoreApplication::translate("GameTexts", "Good Luck %1").arg(in(playerName)));
}

std::string CatalogueGameTexts::clock(int seconds) const
{
    return out(QCoreApplication::translate("GameTexts", "Time: %1").arg(in(clockReading(seconds))));
}

std::string CatalogueGameTexts::totalScore(int total) const
{
    // Plain %1 writes the number without digit grouping, in any language.
    return out(QCoreApplication::translate("GameTexts", "TOTAL SCORE: %1").arg(total));
}

std::string CatalogueGameTexts::gameOver() const
{
    return out(QCoreApplication::translate("GameTexts", "Game Over"));
}

std::string CatalogueGameTexts::finalScore(int total) const
{
    return out(QCoreApplication::translate("GameTexts", "Your TOTAL SCORE: %1").arg(total));
}

std::string CatalogueGameTexts::wordTooShort() const
{
    return out(QCoreApplication::translate("GameTexts", "Word must be at least three letters."));
}

std::string CatalogueGameTexts::internalError(int number, const std::string &supportAddress) const
{
    // Both values go in with one arg() call, so a percent sign and digit inside the address are
    // not taken for a placeholder.
    return out(QCoreApplication::translate("GameTexts", "Error QuarnelSolo %1 - Contact Brisvane at %2")
                   .arg(QString::number(number), in(supportAddress)));
}
