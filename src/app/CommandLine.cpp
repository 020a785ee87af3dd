/*
 * Turns the program's arguments into a CommandLine and writes the help and version texts. One
 * table of options feeds both the parser and the help. Parsing runs in two stages: the general
 * reader splits the words and reports unknown or malformed ones, then each value is checked here.
 * A bad seed is an error, whereas a bad board, race or link only leaves a problem to show, since
 * the game still starts. That problem is kept in English and as an untranslated sentence, which
 * shownBoardProblem() translates when asked.
 */
#include "CommandLine.h"

#include "BoardLink.h"
#include "BoardNumbers.h"
#include "Decimal.h"
#include "RaceLink.h"
#include "ReleaseIdentity.h"

#include "OptionReader.h"

#include <QCoreApplication>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The game's own options, in the order --help lists them.
struct GameOption {
    const char *name;
    const char *valueName; // null: the option takes no value
    const char *description;
};
// Each name is used both in the table below and in the lookups of the parser, so the two cannot
// drift apart.
constexpr const char *seedOption = "--seed";
constexpr const char *folderOption = "--config-dir";
constexpr const char *serviceOption = "--service-url";
constexpr const char *boardOption = "--board";
constexpr const char *todayOption = "--today";
constexpr const char *raceOption = "--race";
constexpr const char *languageOption = "--language";
#if QS_SELF_UPDATE
// Without QS_SELF_UPDATE these two are missing from the table as well, so they are neither known
// to the reader nor listed in the help.
constexpr const char *updatedOption = "--updated";
constexpr const char *installingOption = "--install-progress";
#endif
// A row added here is accepted by the reader and listed by --help, but has no effect until
// parseCommandLine() looks it up.
constexpr GameOption gameOptions[] = {
    {seedOption, "n", "Seed the letter draw with <n>, so a game can be replayed."},
    {folderOption, "folder", "Keep the settings and tally files in <folder>."},
    {serviceOption, "url", "Post scores to and read the list from the server at <url> (also QUARNELSOLO_SERVICE_URL)."},
    {boardOption, "n", "Start on board <n> (0 to 4294967295), as a friend's link does."},
    {todayOption, nullptr, "Start on today's board (the UTC date's)."},
    {raceOption, "name", "Join the live race in room <name> (as amber-otter-482913), as a race link does."},
    {languageOption, "lang",
     "Speak <lang> (de, fr, es, pt_BR, nl, pl or en) instead of the desktop's language; pseudo: every text longer."},
#if QS_SELF_UPDATE
    // Only the self-update's installer starts the game with these.
    {updatedOption, nullptr,
     "Started by the installer of an update: say so and remove what the update left beside the program."},
    {installingOption, "version", "Only show the installer's progress window for version <version> until ended."},
#endif
};

// Qt's own options, which QApplication takes out of the arguments once it
// starts. The line is read before that, so that a mistake is answered
// without a display; these are known here only so that they are no mistake.
constexpr commandline::Option qtOptions[] = {
    {"-platform", true},      {"-platformpluginpath", true},
    {"-platformtheme", true}, {"-plugin", true},
    {"-qmljsdebugger", true}, {"-qwindowgeometry", true},
    {"-qwindowicon", true},   {"-qwindowtitle", true},
    {"-session", true},       {"-display", true},
    {"-geometry", true},      {"-style", true},
    {"-stylesheet", true},    {"-reverse", false},
    {"-widgetcount", false},  {"-nograb", false},
    {"-dograb", false},
};

// An option of the game takes a value exactly when its row names one.
std::vector<commandline::Option> knownOptions()
{
    std::vector<commandline::Option> known(std::begin(qtOptions), std::end(qtOptions));
    for (const GameOption &option : gameOptions)
        known.push_back({option.name, option.valueName != nullptr});
    return known;
}

// Gives a null string when the option was not typed.
QString valueOf(const commandline::Reading &reading, const char *name)
{
    const commandline::Given *given = reading.last(name);
    return given ? QString::fromStdString(given->value) : QString();
}

constexpr const char *tooManyBoards =
    QT_TRANSLATE_NOOP("CommandLine", "Give only one of --board, --today, --race and one link.");
constexpr const char *badBoardNumber =
    QT_TRANSLATE_NOOP("CommandLine", "--board needs a board number from 0 to 4294967295.");
// The leading space matters: this is joined directly to the end of another sentence, here and in
// translations.
constexpr const char *startsAsUsual = QT_TRANSLATE_NOOP("CommandLine", " The game starts as usual.");

// The link readers' problems in the game's words; the English is the
// readers' own (BoardLink.cpp, RaceLink.cpp), which `boardProblem` keeps.
constexpr const char *notABoardLink = QT_TRANSLATE_NOOP(
    "CommandLine", "The link \"%1\" names no board: a board link reads quarnelsolo:board/ and a number from 0 to "
                   "4294967295.");
constexpr const char *notARaceLink = QT_TRANSLATE_NOOP(
    "CommandLine",
    "The link \"%1\" names no race: a race link reads quarnelsolo:race/ and a room's name such as amber-otter-482913.");
constexpr const char *notARoomName =
    QT_TRANSLATE_NOOP("CommandLine", "\"%1\" is no room's name: a room is named as amber-otter-482913.");

void setProblem(CommandLine &result, const char *sentence)
{
    // The English text is put together at once, while the bare sentence is kept for later
    // translation. Only the pointer is stored, so `sentence` must be a string that lives as long
    // as the program, as the literals above do.
    result.boardProblem = QLatin1String(sentence) + QLatin1String(startsAsUsual);
    result.boardProblemSentence = sentence;
}

// A link reader's problem: its English as it wrote it, and the sentence to
// show in its place.
void setLinkProblem(CommandLine &result, const std::string &error, const char *sentence, const std::string &shown)
{
    result.boardProblem = QString::fromStdString(error);
    result.boardProblemSentence = sentence;
    // Fills the %1 of the sentence. setProblem() leaves this unset, because its sentences have no
    // placeholder.
    result.boardProblemLink = QString::fromStdString(shown);
}

// The room a race link or --race names, or the reason it names none.
void readRace(const boardlink::RaceReading &reading, CommandLine &result)
{
    // Shared by --race and race links, which is why the problem has to be told apart: a bad room
    // name and a bad link get different sentences.
    if (reading.room)
        result.raceRoom = QString::fromStdString(*reading.room);
    else
        setLinkProblem(result, reading.error,
                       reading.problem == boardlink::RaceProblem::notARoomName ? notARoomName : notARaceLink,
                       reading.shown);
}

// --board, --today, --race and a link: at most one, each well formed.
void readBoardChoice(const commandline::Reading &reading, CommandLine &result)
{
    const std::vector<std::string> &links = reading.words;
    const commandline::Given *board = reading.last(boardOption);
    const commandline::Given *race = reading.last(raceOption);
    const bool today = reading.last(todayOption) != nullptr;
    // All links together count as one choice, so the second test below is needed too. `--board 5
    // --today` gives 2 and is refused; two links alone give 1 but are refused for links.size()
    // being 2.
    const int given = int(board != nullptr) + int(today) + int(race != nullptr) + int(!links.empty());
    if (given > 1 || links.size() > 1) {
        setProblem(result, tooManyBoards);
        // Leaves before any choice is stored, so of several conflicting ones none takes effect.
        return;
    }
    result.today = today;
    // Only the first 512 bytes reach the reader; the link below is cut the same way, and a board
    // number at 64.
    if (race)
        readRace(boardlink::readRaceRoom(race->value.substr(0, 512)), result);
    if (board) {
        if (const auto number = parseBoardNumber(board->value.substr(0, 64)))
            result.board = *number;
        else
            setProblem(result, badBoardNumber);
    }
    // At most one choice is left at this point, so a link cannot overwrite a board or room set
    // above.
    if (links.empty())
        return;
    const std::string link = links.front().substr(0, 512);
    // Whatever does not name a race goes to the board reader, so any stray word is reported as a
    // bad board link.
    if (boardlink::namesRace(link)) {
        readRace(boardlink::readRaceLink(link), result);
    } else {
        const boardlink::LinkReading linkReading = boardlink::readLink(link);
        if (linkReading.board)
            result.board = linkReading.board;
        else
            setLinkProblem(result, linkReading.error, notABoardLink, linkReading.shown);
    }
}

} // namespace

// Call this once the translators are installed; earlier it gives the English sentence. Parsing may
// come before that, since it stores the sentence untranslated.
QString shownBoardProblem(const CommandLine &line)
{
    // Without a sentence there was no problem, and the text returned is the field as it stands.
    if (!line.boardProblemSentence)
        return line.boardProblem;
    QString sentence = QCoreApplication::translate("CommandLine", line.boardProblemSentence);
    if (!line.boardProblemLink.isNull())
        sentence = sentence.arg(line.boardProblemLink);
    return sentence + QCoreApplication::translate("CommandLine", startsAsUsual);
}

// Needs no running application, only the list of arguments. Check `error` first: when it is set,
// the remaining fields may not have been filled in.
CommandLine parseCommandLine(const QStringList &arguments)
{
    std::vector<std::string> typed;
    // Starts at 1 because the first argument is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        typed.push_back(arguments[i].toStdString());
    const commandline::Reading reading = commandline::read(typed, knownOptions());
    CommandLine result;
    result.help = reading.help;
    result.version = reading.version;
    result.error = QString::fromStdString(reading.error);
    // Help, version and a misread line end the parsing here, so the seed, folder and board fields
    // keep their defaults.
    if (result.help || result.version || !result.error.isEmpty())
        return result;
    if (const commandline::Given *seed = reading.last(seedOption)) {
        // The target type sets the range: 4294967295 is the largest 32-bit value, and 4294967296
        // becomes an error. Unlike the return above, this error does not stop the remaining
        // options from being read.
        if (const std::optional<std::uint32_t> number = decimal::parse<std::uint32_t>(seed->value))
            result.seed = *number;
        else
            result.error = QStringLiteral("--seed needs a whole number from 0 to 4294967295");
    }
    result.configFolder = valueOf(reading, folderOption);
    result.serviceUrl = valueOf(reading, serviceOption);
    // Cut to 64 characters; whether the language exists is not checked here.
    result.language = valueOf(reading, languageOption).left(64);
#if QS_SELF_UPDATE
    result.updated = reading.last(updatedOption) != nullptr;
    result.installProgress = valueOf(reading, installingOption);
#endif
    readBoardChoice(reading, result);
    return result;
}

// Looks only at the environment and does not try to connect, so true means a display is named, not
// that it answers. Setting QT_QPA_PLATFORM is enough by itself, which covers platforms such as
// offscreen that need no display. A variable that is set but empty counts as missing.
bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString helpText()
{
    // Laid out as the desktop's other programs lay theirs out: the option and
    // its value, then what it does from one column on.
    constexpr int column = 33;
    const auto line = [](const QString &left, const char *description) {
        // Two spaces, the option padded to 30 characters and one more space make 33, so
        // descriptions line up. `--seed <n>` is 10 characters and gets 20 spaces of padding. A
        // longer left side than 30 is not cut, but pushes its description to the right.
        return QStringLiteral("  ") + left.leftJustified(column - 3) + QLatin1Char(' ') + QString::fromUtf8(description)
               + QLatin1Char('\n');
    };
    QString text = QStringLiteral("Usage: quarnelsolo [options] [link]\nQuarnel Solo, a word game\n\nOptions:\n");
    text += line(QStringLiteral("-h, --help"), "Print this help and end.");
    text += line(QStringLiteral("--version"), "Print the version and end.");
    // The help is not translated: the descriptions go out as the table has them, in its order.
    for (const GameOption &option : gameOptions) {
        QString left = QString::fromUtf8(option.name);
        if (option.valueName)
            left += QStringLiteral(" <") + QString::fromUtf8(option.valueName) + QLatin1Char('>');
        text += line(left, option.description);
    }
    text += QStringLiteral("\nArguments:\n");
    text += line(QStringLiteral("link"), "A board link, quarnelsolo:board/<n>: start on that board; or a race "
                                         "link, quarnelsolo:race/<name>: join that race.");
    return text;
}

QString versionLine()
{
    return QString::fromStdString(commandline::versionLine("quarnelsolo", releaseidentity::version()));
}
