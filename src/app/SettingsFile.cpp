#include "SettingsFile.h"

#include <QFile>
#include <QSaveFile>

// The file holds bytes and the game stores UTF-8 in them: no wide-character
// conversion is needed.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <charconv>
#include <string>

SettingsWriteError::SettingsWriteError(const QString &path)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(path).toStdString())
{
}

namespace {

// The whole value must be a decimal number: "12abc" is not 12.
int wholeNumberOr(const char *value, int fallback)
{
    if (!value)
        return fallback;
    std::string text(value);
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos)
        return fallback;
    text = text.substr(first, last - first + 1);
    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return fallback;
    return number;
}

QByteArray loadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void loadInto(CSimpleIniA &ini, const QByteArray &bytes)
{
    ini.SetUnicode(false);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    if (!bytes.isEmpty())
        ini.LoadData(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace

namespace settingsfile {

StoredSettings read(const QString &path, const QString &section, int defaultWidth, int defaultHeight)
{
    CSimpleIniA ini;
    loadInto(ini, loadBytes(path));
    const QByteArray sectionName = section.toUtf8();
    auto value = [&](const char *key) { return ini.GetValue(sectionName.constData(), key, nullptr); };

    StoredSettings settings;
    settings.top = wholeNumberOr(value("Top"), 3);
    settings.left = wholeNumberOr(value("Left"), 3);
    settings.width = wholeNumberOr(value("Width"), defaultWidth);
    settings.height = wholeNumberOr(value("Height"), defaultHeight);
    // Only the exact lower-case words switch a feature off.
    const char *sounds = value("Sounds");
    settings.sounds = !(sounds && std::string(sounds) == "no");
    const char *update = value("Update");
    settings.update = !(update && std::string(update) == "false");
    const char *name = value("Name");
    settings.name = name ? QString::fromUtf8(name) : QStringLiteral("Guest");
    const char *showBest = value("ShowBestWord");
    settings.showBestWord = showBest && std::string(showBest) == "yes";
    return settings;
}

void write(const QString &path, const QString &section, const StoredSettings &settings)
{
    CSimpleIniA ini;
    loadInto(ini, loadBytes(path));
    const QByteArray sectionName = section.toUtf8();
    auto put = [&](const char *key, const std::string &text) {
        ini.SetValue(sectionName.constData(), key, text.c_str());
    };
    put("Top", std::to_string(settings.top));
    put("Left", std::to_string(settings.left));
    put("Width", std::to_string(settings.width));
    put("Height", std::to_string(settings.height));
    put("Name", settings.name.toUtf8().toStdString());
    put("Sounds", settings.sounds ? "yes" : "no");
    put("Update", settings.update ? "true" : "false");
    // An optional key: files of players who never switch it on keep their seven keys.
    if (settings.showBestWord || ini.GetValue(sectionName.constData(), "ShowBestWord", nullptr))
        put("ShowBestWord", settings.showBestWord ? "yes" : "no");

    std::string text;
    if (ini.Save(text) < 0)
        throw SettingsWriteError(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())
        || !file.commit())
        throw SettingsWriteError(path);
}

} // namespace settingsfile
