#include "SettingsFile.h"

#include "Ascii.h"
#include "Blanks.h"
#include "Decimal.h"
#include "DurableFile.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

SettingsWriteError::SettingsWriteError(const QString &path, const std::string &reason)
    : std::runtime_error(
        QStringLiteral("Unable to write to %1\n%2").arg(path, QString::fromStdString(reason)).toStdString())
{
}

namespace {

// The game's keys, in the order a save writes them. The seven before KeyCount
// are always written; ShowBestWord only once a player has used it.
enum Key { Top, Left, Width, Height, Name, Sounds, Update, KeyCount, ShowBestWord = KeyCount };
constexpr std::array<std::string_view, KeyCount + 1> keyNames = {"Top",  "Left",   "Width",  "Height",
                                                                 "Name", "Sounds", "Update", "ShowBestWord"};

bool sameName(std::string_view a, std::string_view b)
{
    return ascii::equalIgnoringCase(a, b);
}

// One line of the file: its text and its line end ("\n", "\r\n", or nothing
// for a last line without one), kept apart so a line can be rewritten with
// the end it had.
struct Line {
    std::string text;
    std::string end;
};

// The file as lines, with what the INI layout makes of each: section names
// and keys match without regard to letter case, as INI readers do; lines
// starting with ';' or '#' are comments.
class IniLines {
public:
    explicit IniLines(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const auto newline = bytes.find('\n');
            std::string_view text = bytes.substr(0, newline);
            std::string end = newline == std::string_view::npos ? "" : "\n";
            if (!end.empty() && !text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
                end = "\r\n";
            }
            lines.push_back({std::string(text), end});
            bytes.remove_prefix(newline == std::string_view::npos ? bytes.size() : newline + 1);
        }
    }

    // The line that holds key in section, the first one when there are more.
    std::optional<std::size_t> find(std::string_view section, std::string_view key) const
    {
        bool inSection = false;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            if (const auto name = sectionName(index)) {
                inSection = sameName(*name, section);
                continue;
            }
            if (inSection && keyOf(index) && sameName(*keyOf(index), key))
                return index;
        }
        return std::nullopt;
    }

    std::optional<std::string_view> value(std::string_view section, std::string_view key) const
    {
        const auto index = find(section, key);
        if (!index)
            return std::nullopt;
        const std::string_view text = lines[*index].text;
        return blanks::trimmed(text.substr(text.find('=') + 1), blanks::spacesAndTabs);
    }

    // Rewrites the key's line, or adds one after the section's last key (after
    // its header when it has none), or a new section at the end of the file.
    void set(std::string_view section, std::string_view key, std::string_view newValue)
    {
        std::string text = std::string(key) + "=" + std::string(newValue);
        if (const auto index = find(section, key)) {
            lines[*index].text = std::move(text);
            return;
        }
        std::optional<std::size_t> after = lastLineOf(section);
        if (!after) {
            endLastLine();
            lines.push_back({"[" + std::string(section) + "]", lineEnd()});
            after = lines.size() - 1;
        }
        if (lines[*after].end.empty())
            lines[*after].end = lineEnd();
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*after) + 1, Line{std::move(text), lineEnd()});
    }

    std::string bytes() const
    {
        std::string all;
        for (const Line &line : lines)
            all += line.text + line.end;
        return all;
    }

private:
    std::optional<std::string_view> sectionName(std::size_t index) const
    {
        const std::string_view text = blanks::trimmed(lines[index].text, blanks::spacesAndTabs);
        const auto close = text.find(']');
        if (text.empty() || text.front() != '[' || close == std::string_view::npos)
            return std::nullopt;
        return blanks::trimmed(text.substr(1, close - 1), blanks::spacesAndTabs);
    }

    std::optional<std::string_view> keyOf(std::size_t index) const
    {
        const std::string_view text = blanks::trimmed(lines[index].text, blanks::spacesAndTabs);
        const auto equals = text.find('=');
        if (text.empty() || text.front() == ';' || text.front() == '#' || equals == std::string_view::npos)
            return std::nullopt;
        return blanks::trimmed(text.substr(0, equals), blanks::spacesAndTabs);
    }

    // The last key line of the first section of that name, or its header.
    std::optional<std::size_t> lastLineOf(std::string_view section) const
    {
        std::optional<std::size_t> last;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            if (const auto name = sectionName(index)) {
                if (last)
                    break;
                if (sameName(*name, section))
                    last = index;
            } else if (last && keyOf(index)) {
                last = index;
            }
        }
        return last;
    }

    // New lines end the way the file's lines already do.
    std::string lineEnd() const
    {
        for (const Line &line : lines) {
            if (!line.end.empty())
                return line.end;
        }
        return "\n";
    }

    void endLastLine()
    {
        if (!lines.empty() && lines.back().end.empty())
            lines.back().end = lineEnd();
    }

    std::vector<Line> lines;
};

// The whole value must be a decimal number: "12abc" is not 12.
int wholeNumberOr(std::optional<std::string_view> value, int fallback)
{
    if (!value)
        return fallback;
    return decimal::parse<int>(*value).value_or(fallback);
}

std::filesystem::path fileName(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// The file's bytes; nothing when there is no file. Throws durable::FileError
// when a file is there but cannot be read whole.
std::string loadBytes(const std::filesystem::path &file)
{
    try {
        return durable::readRegularFile(file, settingsfile::largestFile);
    } catch (const durable::FileError &error) {
        if (error.code().value() == ENOENT)
            return {};
        throw;
    }
}

// A value stands on one line: a line break in a name would start a new key.
std::string oneLine(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

} // namespace

namespace settingsfile {

StoredSettings read(const QString &path, const QString &section)
{
    const std::filesystem::path file = fileName(path);
    durable::clearLeftovers(file);
    std::string bytes;
    try {
        bytes = loadBytes(file);
    } catch (const durable::FileError &) {
    }
    const IniLines ini(bytes);
    const std::string sectionName = section.toStdString();
    auto value = [&](Key key) { return ini.value(sectionName, keyNames[key]); };

    StoredSettings settings;
    settings.top = wholeNumberOr(value(Top), settings.top);
    settings.left = wholeNumberOr(value(Left), settings.left);
    settings.width = wholeNumberOr(value(Width), settings.width);
    settings.height = wholeNumberOr(value(Height), settings.height);
    // Only the exact lower-case words switch a feature off.
    settings.sounds = value(Sounds) != "no";
    settings.update = value(Update) != "false";
    // A stray CR in the line is read as the space a save writes for it, and
    // the blanks that then stand at either end are dropped as a reader drops
    // them, so that the name shown is the name saved.
    // Bytes that are not UTF-8 are read as U+FFFD, which a save writes in
    // three bytes: the bound holds for the name as it will be saved.
    if (const auto name = value(Name); name && name->size() <= longestName) {
        const QString read =
            QString::fromStdString(std::string(blanks::trimmed(oneLine(std::string(*name)), blanks::spacesAndTabs)));
        if (static_cast<std::size_t>(read.toUtf8().size()) <= longestName)
            settings.name = read;
    }
    settings.showBestWord = value(ShowBestWord) == "yes";
    return settings;
}

void write(const QString &path, const QString &section, const StoredSettings &settings)
{
    const std::filesystem::path file = fileName(path);
    try {
        IniLines ini(loadBytes(file));
        const std::array<std::string, KeyCount> values = {
            std::to_string(settings.top),       std::to_string(settings.left),        std::to_string(settings.width),
            std::to_string(settings.height),    oneLine(settings.name.toStdString()), settings.sounds ? "yes" : "no",
            settings.update ? "true" : "false",
        };
        const std::string sectionName = section.toStdString();
        for (int key = 0; key < KeyCount; ++key)
            ini.set(sectionName, keyNames[key], values[key]);
        // An optional key: files of players who never switch it on keep their seven keys.
        if (settings.showBestWord || ini.value(sectionName, keyNames[ShowBestWord]))
            ini.set(sectionName, keyNames[ShowBestWord], settings.showBestWord ? "yes" : "no");
        durable::replaceFile(file, ini.bytes(), 0644);
    } catch (const durable::FileError &error) {
        throw SettingsWriteError(path, error.what());
    }
}

} // namespace settingsfile
