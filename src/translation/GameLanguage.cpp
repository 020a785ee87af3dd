/*
 * Picks a catalogue by walking the player's preferences in order, then loads it into translators
 * owned by the application, which must therefore exist before install runs. The text that choose
 * returns drives install, and an empty one leaves everything as it is. The locale for dates is
 * shared state: install sets it once the game's catalogue has loaded, and textLocale hands out a
 * copy.
 */
#include "GameLanguage.h"

#include "PseudoTranslator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace gamelanguage {

namespace {

// Where the program's build puts the compiled catalogues.
const QString catalogueFolder = QStringLiteral(":/i18n");
const QString catalogueStem = QStringLiteral("quarnelsolo_");

QString normalised(const QString &name)
{
    QString result = name.trimmed();
    result.replace(QLatin1Char('-'), QLatin1Char('_'));
    // "de_DE.UTF-8" and "de_DE@euro", as the environment writes them.
    result = result.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    // "pt-BR.UTF-8" comes out as "pt_BR", the form the shipped names have.
    return result;
}

QLocale &installedLocale()
{
    static QLocale locale = QLocale::c();
    return locale;
}

QString languageOf(const QString &name)
{
    return name.section(QLatin1Char('_'), 0, 0).toLower();
}

bool asksForEnglish(const QString &name)
{
    return languageOf(name) == QLatin1String("en") || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// The shipped catalogue for one preference, or an empty text.
QString match(const QString &preference)
{
    for (const QString &language : shipped()) {
        if (language.compare(preference, Qt::CaseInsensitive) == 0)
            return language;
    }
    // A second pass, so that a whole-name match anywhere in the list wins first. Here "de_AT"
    // finds "de", and "pt_PT" finds "pt_BR".
    for (const QString &language : shipped()) {
        if (languageOf(language) == languageOf(preference))
            return language;
    }
    return QString();
}

} // namespace

const QStringList &shipped()
{
    // These names also become part of the catalogue's file name in install, so each must agree
    // with its file.
    static const QStringList languages = {QStringLiteral("de"),    QStringLiteral("fr"), QStringLiteral("es"),
                                          QStringLiteral("pt_BR"), QStringLiteral("nl"), QStringLiteral("pl")};
    return languages;
}

QString choose(const QString &requested, const QStringList &uiLanguages)
{
    // A request replaces the desktop's list: one without a catalogue gives English, not the
    // desktop's next choice.
    const QStringList preferences = requested.trimmed().isEmpty() ? uiLanguages : QStringList{requested};
    for (const QString &given : preferences) {
        QString preference = normalised(given);
        if (preference.isEmpty())
            continue;
        if (preference == QLatin1String(pseudoName))
            return preference;
        // Must come before the match: "en_GB" followed by "de" means English, not German.
        if (asksForEnglish(preference))
            return QString();
        QString found = match(preference);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QString install(const QString &language)
{
    if (language.isEmpty())
        return QString();
    auto *application = QCoreApplication::instance();
    if (language == QLatin1String(pseudoName)) {
        QCoreApplication::installTranslator(new PseudoTranslator(application));
        return QString(); // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the application, its parent, owns it
    }
    // Qt's own texts (the buttons of its message boxes, its file dialog)
    // first, so that the game's catalogue, installed last, is asked first.
    auto *base = new QTranslator(application);
    // Qt's catalogue is optional: when it does not load, the game's own is still tried and nothing
    // is reported.
    if (base->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(base);
    else
        delete base;
    auto *game = new QTranslator(application);
    if (!game->load(catalogueStem + language, catalogueFolder)) {
        delete game;
        return QStringLiteral("The game's texts in %1 could not be read; it speaks English.").arg(language);
    }
    QCoreApplication::installTranslator(game);
    // Set only after the load succeeded, so dates stay in the C locale when the game's texts stay
    // English.
    installedLocale() = QLocale(language);
    return QString();
}

QLocale textLocale()
{
    return installedLocale();
}

} // namespace gamelanguage
