#include "HelpTexts.h"

#include "GameLanguage.h"
#include "ReleaseIdentity.h"
#include "buildsettings.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QStringList>

namespace {
QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

// "Version 1.0.3 - 15 December 2026": the release's own version and day, the
// month named in the language the help speaks.
QString releaseLine()
{
    const QDate day = QDate::fromString(QString::fromLatin1(buildsettings::releaseDate), Qt::ISODate);
    //: The release's day, as QDate writes it: 15 December 2026.
    const QString dayFormat = QCoreApplication::translate("HelpTexts", "d MMMM yyyy");
    return QCoreApplication::translate("HelpTexts", "Version %1 - %2")
        .arg(QString::fromLatin1(releaseidentity::version()), gamelanguage::textLocale().toString(day, dayFormat));
}
} // namespace

namespace helptexts {

QString overview()
{
    return QCoreApplication::translate("HelpTexts",
                                       "Overview\n"
                                       "\n"
                                       "Solo version of The Vexhall's popular game Quarnel. I figured this game \n"
                                       "would work great as a solo game so here it is!");
}

QString gamePlay()
{
    return QCoreApplication::translate("HelpTexts",
                                       "Game Play\n"
                                       "\n"
                                       "Click on the top tile of a column to place it in the word.\n"
                                       "\n"
                                       "Right click on the board to submit the word or click the Enter button.\n"
                                       "\n"
                                       "Click on a tile in the word to remove it from the word.\n"
                                       "\n"
                                       "Click the Clear All button to clear the word.\n"
                                       "\n"
                                       "The game ends after you create 10 words. After each word, the tiles are \n"
                                       "shifted up one spot and new tiles are added to the bottom of each column.");
}

QString scoring()
{
    return QCoreApplication::translate(
        "HelpTexts", "Scoring\n"
                     "\n"
                     "You receive points equal to the sum of the numbers listed on the tiles used in \n"
                     "the word.\n"
                     "\n"
                     "You can also receive a bonus for longer words.\n"
                     "  6 Letter Word = +10\n"
                     "  7 Letter Word = +15\n"
                     "  8 Letter Word = +20\n"
                     "  9 Letter Word = +25\n"
                     "  10 Letter Word = +30\n"
                     "  11 Letter Word = +40\n"
                     "  12 Letter Word = +50\n"
                     "\n"
                     "You also receive points equal to the amount of time left.\n"
                     "\n"
                     "At the end of the game, you can choose to send your score and your \n"
                     "highest scoring word to the high score list.");
}

QString history()
{
    // One entry a line, each translated on its own.
    static const char *const entries[] =
    { QT_TRANSLATE_NOOP("HelpTexts", "First release for Linux, written in C++ with Qt 6."),
      QT_TRANSLATE_NOOP(
          "HelpTexts",
          "- The solo game: ten words a game, 25 seconds for each word and a bonus for words of six letters "
          "or more."),
      QT_TRANSLATE_NOOP("HelpTexts", "- The built-in English word list."),
      QT_TRANSLATE_NOOP("HelpTexts", "- The tally list with your local top ten, kept in a compressed file."),
      QT_TRANSLATE_NOOP("HelpTexts", "- Eight sound effects, switched on and off with Options > Play Sounds."),
      QT_TRANSLATE_NOOP("HelpTexts", "- Help, About and Multiplayer windows; their links open in your web browser."),
      QT_TRANSLATE_NOOP(
          "HelpTexts", "- Your name, the sound switch and the window's place are kept in a settings file. An installed "
                       "game keeps it in ~/.config/quarnelsolo and the tally in ~/.local/state/quarnelsolo; a copy "
                       "unpacked into a folder of its own keeps both beside the program; --config-dir names another "
                       "folder for both."),
      QT_TRANSLATE_NOOP("HelpTexts",
                        "- SEND SCORE posts your result to the online high score list; HIGH SCORE and View High Score "
                        "List show that list."),
      QT_TRANSLATE_NOOP("HelpTexts",
                        "- Play with the keyboard: type a letter to take it, Tab to take it from the next column, "
                        "Backspace to give it back, Enter to submit, Escape to clear, F2 for a new game."),
      QT_TRANSLATE_NOOP("HelpTexts",
                        "- Every game has a board number; File > Play Board Number deals the same board again."),
      QT_TRANSLATE_NOOP("HelpTexts",
                        "- File > Play Today's Board (or quarnelsolo --today) deals the board of the day, the same "
                        "for everyone (by the UTC date). Your first finished game on it goes to the day's list; "
                        "later games on it are practice."),
      QT_TRANSLATE_NOOP("HelpTexts",
                        "- CHALLENGE on the game-over panel copies a challenge for a friend: your score, a "
                        "quarnelsolo:board/N link that opens the game on your board, and the board's page on the "
                        "score server. quarnelsolo --board N does the same as the link."),
      QT_TRANSLATE_NOOP("HelpTexts",
                        "- SEND SCORE sends the record of your game too: the server replays it, marks the score as "
                        "verified and tells you your place on the board."),
      QT_TRANSLATE_NOOP("HelpTexts",
                        "- View > Game Review shows the best word that was possible on each of your turns."),
      QT_TRANSLATE_NOOP("HelpTexts",
                        "- Options > Show Best Word After Each Word shows the best word of the board you just left."),
      QT_TRANSLATE_NOOP(
          "HelpTexts", "- Every panel and window works from the keyboard: Tab moves between its buttons, Return or "
                       "Space presses one, Escape closes a window. Screen readers read the buttons, the review and the "
                       "high score list."),
#if QS_SELF_UPDATE
      QT_TRANSLATE_NOOP("HelpTexts",
                        "- With Options > Automatically Check for Updates on, the game looks for a newer version "
                        "when it starts and offers to install it; only an installer signed by us is run."),
#endif
    };
    QStringList text{QCoreApplication::translate("HelpTexts", "History"), QString(), releaseLine()};
    for (const char *entry : entries)
        text << QCoreApplication::translate("HelpTexts", entry);
    return text.join(QLatin1Char('\n'));
}

QString licence()
{
    QStringList text;
    // The licences themselves stay in English, the language they are given in.
    text << QCoreApplication::translate("HelpTexts", "License Agreement") << QString()
         << QCoreApplication::translate("HelpTexts", "Quarnel Solo is free software under the MIT License:")
         << QString() << unwrapParagraphs(resourceText(QStringLiteral(":/texts/LICENSE"))) << QString()
         << QCoreApplication::translate("HelpTexts",
                                        "The English word list comes from the npm package word-list 4.1.0 by Sindre "
                                        "Sorhus, used under the MIT License:")
         << QString() << unwrapParagraphs(resourceText(QStringLiteral(":/texts/LICENSE-word-list.txt")));
    return text.join(QLatin1Char('\n'));
}

QString runOnLines(const QString &text)
{
    QString shown;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        shown += lines[i];
        const bool last = i + 1 == lines.size();
        if (!last && !lines[i].endsWith(QLatin1Char(' ')))
            shown += QLatin1Char('\n');
    }
    return shown;
}

QString unwrapParagraphs(const QString &text)
{
    QStringList paragraphs;
    QStringList current;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            if (!current.isEmpty())
                paragraphs << current.join(QLatin1Char(' '));
            current.clear();
        } else {
            current << trimmed;
        }
    }
    if (!current.isEmpty())
        paragraphs << current.join(QLatin1Char(' '));
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace helptexts
