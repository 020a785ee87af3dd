#pragma once
// The language the game speaks. The English texts in the code are the
// catalogues' source: a player whose languages have no catalogue (English
// among them) gets no translator at all, so the English game loads nothing
// more at start and shows exactly the texts it always has.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace gamelanguage {

// The languages with a catalogue, as Qt names locales.
const QStringList &shipped();

// The name that asks for the pseudo-language (PseudoTranslator.h).
inline constexpr char pseudoName[] = "pseudo";

// The catalogue for a player who asks for `requested` (a locale name such as
// "de", "de_AT" or "pt-BR", or pseudoName) or, when that is empty, whose
// desktop prefers `uiLanguages` in that order (as QLocale::uiLanguages gives
// them). Each preference is matched by its whole name, then by its language
// alone; the first preference for English, or for "C", ends the search.
// Empty: English.
QString choose(const QString &requested, const QStringList &uiLanguages);

// Installs the catalogues for `language` (a result of choose) in the running
// application: the game's own from its resources and Qt's for its dialogs
// from Qt's translations folder. Returns a line for standard error when the
// game's catalogue could not be read (the game then speaks English), or an
// empty text.
QString install(const QString &language);

// The locale the game's texts write dates in: the installed language's, or
// the C locale's English when none is.
QLocale textLocale();

} // namespace gamelanguage
