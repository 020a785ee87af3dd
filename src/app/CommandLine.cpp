/*
 * Reads the program's arguments in two ways. asksForVersion and asksForHelp scan the raw argv
 * without any Qt object, so they can be answered before Qt starts; parseCommandLine goes through
 * the list with QCommandLineParser and fills a CommandLine. GameOptions defines the options once
 * for both the parser and the help text, so the two cannot drift apart. Problems come back as text
 * in `error`; nothing here ends the program.
 */
#include "CommandLine.h"

#include "Decimal.h"
#include "ReleaseIdentity.h"

#include <QCommandLineParser>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>

namespace {

struct GameOptions {
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("Seed the letter draw with <n>, so a game can be replayed."),
                            QStringLiteral("n")};
    QCommandLineOption folder{QStringLiteral("config-dir"),
                              QStringLiteral("Keep the settings and tally files in <folder>."),
                              QStringLiteral("folder")};
    QCommandLineOption service{
        QStringLiteral("service-url"),
        QStringLiteral("Post scores to and read the list from the server at <url> (also QUARNELSOLO_SERVICE_URL)."),
        QStringLiteral("url")};
    QCommandLineOption updated{QStringLiteral("updated"),
                               QStringLiteral("Started by the installer of an update: say so and remove what the "
                                              "update left beside the program.")};
    QCommandLineOption installing{QStringLiteral("install-progress"),
                                  QStringLiteral("Only show the installer's progress window for version <version> "
                                                 "until ended."),
                                  QStringLiteral("version")};

    void describe(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(QStringLiteral("Quarnel Solo, a word game"));
        parser.addHelpOption();
        // Registered so that the parser accepts it and the help lists it; asksForVersion is what
        // looks for it.
        parser.addOption(QCommandLineOption(QStringLiteral("version"), QStringLiteral("Print the version and end.")));
        parser.addOption(seed);
        parser.addOption(folder);
        parser.addOption(service);
        parser.addOption(updated);
        parser.addOption(installing);
    }
};

// Compares whole arguments, starting after the program name, and stops at "--", after which
// everything is positional: `quarnelsolo -- --help` gives false.
bool hasArgument(int argc, const char *const *argv, std::initializer_list<const char *> names)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        for (const char *name : names)
            if (std::strcmp(argv[i], name) == 0)
                return true;
    }
    return false;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    const GameOptions options;
    QCommandLineParser parser;
    options.describe(parser);
    CommandLine result;
    // parse() only reports an error, where process() would print it and exit. On failure the other
    // fields keep their defaults.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    if (parser.isSet(options.seed)) {
        // A value that does not parse leaves `seed` unset and sets `error`, but the options below
        // are still read. The bound in the message is the largest std::uint32_t.
        const std::optional<std::uint32_t> seed = decimal::parse<std::uint32_t>(parser.value(options.seed).toStdString());
        if (!seed)
            result.error = QStringLiteral("--seed needs a whole number from 0 to 4294967295");
        else
            result.seed = *seed;
    }
    // value() gives an empty string for an option that was not given, so empty means "not set" in
    // these text fields.
    result.configFolder = parser.value(options.folder);
    result.serviceUrl = parser.value(options.service);
    result.updated = parser.isSet(options.updated);
    result.installProgress = parser.value(options.installing);
    return result;
}

bool displayAvailable()
{
    // An unset variable counts as empty too. Only the environment is looked at; no connection is
    // tried.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool asksForVersion(int argc, const char *const *argv)
{
    return hasArgument(argc, argv, {"--version"});
}

bool asksForHelp(int argc, const char *const *argv)
{
    return hasArgument(argc, argv, {"--help", "-h", "--help-all"});
}

QString helpText()
{
    QCommandLineParser parser;
    GameOptions().describe(parser);
    // Without an application object the parser cannot name the program.
    return parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("quarnelsolo"));
}

QString versionLine()
{
    return QStringLiteral("quarnelsolo ") + QString::fromLatin1(releaseidentity::version());
}
