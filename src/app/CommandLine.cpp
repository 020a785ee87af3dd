#include "CommandLine.h"

#include "buildsettings.h"

#include <QCommandLineParser>
#include <cstring>

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quarnel Solo, a word game"));
    parser.addHelpOption();
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed the letter draw with <n>, so a game can be replayed."),
                                        QStringLiteral("n"));
    const QCommandLineOption folderOption(QStringLiteral("config-dir"),
                                          QStringLiteral("Keep the settings and tally files in <folder>."),
                                          QStringLiteral("folder"));
    const QCommandLineOption serviceOption(
        QStringLiteral("service-url"),
        QStringLiteral("Post scores to and read the list from the server at <url> (also QUARNELSOLO_SERVICE_URL)."),
        QStringLiteral("url"));
    parser.addOption(QCommandLineOption(QStringLiteral("version"), QStringLiteral("Print the version and end.")));
    parser.addOption(seedOption);
    parser.addOption(folderOption);
    parser.addOption(serviceOption);

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        result.error = parser.helpText();
        return result;
    }
    if (parser.isSet(seedOption)) {
        bool ok = false;
        const unsigned seed = parser.value(seedOption).toUInt(&ok);
        if (!ok)
            result.error = QStringLiteral("--seed needs a whole number from 0 to 4294967295");
        else
            result.seed = seed;
    }
    result.configFolder = parser.value(folderOption);
    result.serviceUrl = parser.value(serviceOption);
    return result;
}

bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool asksForVersion(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "--version") == 0)
            return true;
    }
    return false;
}

QString versionLine()
{
    return QStringLiteral("quarnelsolo ") + QString::fromLatin1(buildsettings::releaseVersion);
}
