#include "ScoreListPage.h"

#include "Ascii.h"
#include "Blanks.h"
#include "Utf8Decode.h"
#include "Utf8Encode.h"

#include <cstdint>

namespace scorelist {

namespace {

bool isSpace(char c)
{
    return blanks::html.find(c) != std::string_view::npos;
}

// A text collected from the page: white space collapsed as it comes, and no
// more gathered than can be kept, so a huge text costs no memory.
class Collected {
public:
    bool full() const { return text.size() > longestText + 4; }

    void space()
    {
        if (!text.empty() && text.back() != ' ' && !full())
            text += ' ';
    }
    void character(char c)
    {
        if (isSpace(c))
            space();
        else if (!full())
            text += c;
    }
    void code(std::uint32_t value)
    {
        // Control characters and what is not a character at all come out as
        // the replacement character; a no-break space as a blank.
        if (value == 0x09 || value == 0x0A || value == 0x0D || value == 0xA0)
            space();
        else if (utf8::isControl(value) || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
            utf8::append(text, 0xFFFD);
        else if (!full())
            utf8::append(text, value);
    }

    // The text as kept: trimmed and cut to longestText at a character boundary.
    std::string finish()
    {
        utf8::cutToLimit(text, longestText);
        text.resize(blanks::trimmedEnd(text, blanks::spaces).size());
        std::string done = std::move(text);
        text.clear();
        return done;
    }

private:
    std::string text;
};

// The character reference starting at page[at] ('&'): its value and length,
// or a length of 0 when it is none the reader knows (then '&' is literal).
struct Reference {
    std::uint32_t value = 0;
    std::size_t length = 0;
};

Reference readReference(std::string_view page, std::size_t at)
{
    constexpr std::size_t longest = 12;
    // Looked for only this far, so that a page of bare '&'s stays linear.
    const std::size_t semicolon = page.substr(at + 1, longest).find(';');
    if (semicolon == std::string_view::npos)
        return {};
    const std::size_t end = at + 1 + semicolon;
    const std::string_view name = page.substr(at + 1, end - at - 1);
    const std::size_t length = end - at + 1;
    if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 8)
            return {};
        std::uint32_t value = 0;
        for (const char c : digits) {
            const int digit = hex ? ascii::hexValue(c) : (ascii::isDigit(c) ? c - '0' : -1);
            if (digit < 0)
                return {};
            value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        }
        return {value, length};
    }
    static constexpr struct {
        std::string_view name;
        std::uint32_t value;
    } named[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    for (const auto &entry : named)
        if (name == entry.name)
            return {entry.value, length};
    return {};
}

void appendDecoded(Collected &out, std::string_view page, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to && !out.full(); ++i) {
        if (page[i] == '&') {
            const Reference reference = readReference(page.substr(0, to), i);
            if (reference.length > 0) {
                out.code(reference.value);
                i += reference.length - 1;
                continue;
            }
        }
        out.character(page[i]);
    }
}

enum class TagKind { start, end };

struct Tag {
    TagKind kind = TagKind::start;
    std::string name; // lower case; empty for a tag the reader has no use for
    bool hasHref = false;
    std::size_t hrefFrom = 0, hrefTo = 0;
};

// Reads the tag whose name starts at page[at]; returns the index past its
// '>', or npos when the page ends inside it.
std::size_t readTag(std::string_view page, std::size_t at, Tag &tag)
{
    constexpr std::size_t longestName = 8;
    std::size_t i = at;
    while (i < page.size() && (ascii::isLetter(page[i]) || ascii::isDigit(page[i])))
        ++i;
    tag.name.clear();
    if (i - at <= longestName)
        for (std::size_t k = at; k < i; ++k)
            tag.name += ascii::toLower(page[k]);
    tag.hasHref = false;
    while (i < page.size()) {
        const char c = page[i];
        if (c == '>')
            return i + 1;
        if (isSpace(c) || c == '/') {
            ++i;
            continue;
        }
        const std::size_t nameFrom = i;
        while (i < page.size() && !isSpace(page[i]) && page[i] != '=' && page[i] != '>' && page[i] != '/')
            ++i;
        const std::string_view attribute = page.substr(nameFrom, i - nameFrom);
        while (i < page.size() && isSpace(page[i]))
            ++i;
        if (i >= page.size() || page[i] != '=')
            continue;
        ++i;
        while (i < page.size() && isSpace(page[i]))
            ++i;
        if (i >= page.size())
            break;
        std::size_t valueFrom = i;
        std::size_t valueTo = i;
        if (page[i] == '"' || page[i] == '\'') {
            const std::size_t close = page.find(page[i], i + 1);
            if (close == std::string_view::npos)
                return std::string_view::npos;
            valueFrom = i + 1;
            valueTo = close;
            i = close + 1;
        } else {
            while (valueTo < page.size() && !isSpace(page[valueTo]) && page[valueTo] != '>')
                ++valueTo;
            i = valueTo;
        }
        if (ascii::equalIgnoringCase(attribute, "href")) {
            tag.hasHref = true;
            tag.hrefFrom = valueFrom;
            tag.hrefTo = valueTo;
        }
    }
    return std::string_view::npos;
}

// The index just past the end tag of a raw-text element (script, style,
// title, textarea) whose contents start at `from`; the page's end if none.
std::size_t skipRawText(std::string_view page, std::size_t from, std::string_view name)
{
    for (std::size_t i = page.find('<', from); i != std::string_view::npos; i = page.find('<', i + 1)) {
        if (i + 2 + name.size() <= page.size() && page[i + 1] == '/'
            && ascii::equalIgnoringCase(page.substr(i + 2, name.size()), name)) {
            const std::size_t close = page.find('>', i);
            return close == std::string_view::npos ? page.size() : close + 1;
        }
    }
    return page.size();
}

bool isHeading(std::string_view name)
{
    return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

bool isRawText(std::string_view name)
{
    return name == "script" || name == "style" || name == "title" || name == "textarea";
}

// The reader's state while it walks the page once. Every element it keeps
// has a flag, not a stack: the list page nests nothing that needs more.
class PageReader {
public:
    std::optional<ScoreList> read(std::string_view text)
    {
        page = text;
        std::size_t i = 0;
        while (i < page.size()) {
            const std::size_t open = page.find('<', i);
            const std::size_t textEnd = open == std::string_view::npos ? page.size() : open;
            if (textEnd > i)
                addText(i, textEnd);
            if (open == std::string_view::npos)
                break;
            i = step(open);
            if (refused)
                return std::nullopt;
        }
        return finish();
    }

private:
    // Handles the markup at page[at] ('<'); returns where the reading goes on.
    std::size_t step(std::size_t at)
    {
        const std::size_t next = at + 1;
        if (next >= page.size())
            return page.size();
        const char c = page[next];
        if (c == '!') {
            const bool comment = page.substr(next, 3) == "!--";
            const std::size_t close = comment ? page.find("-->", next + 3) : page.find('>', next);
            if (close == std::string_view::npos)
                return page.size();
            return close + (comment ? 3 : 1);
        }
        if (c == '?') {
            const std::size_t close = page.find('>', next);
            return close == std::string_view::npos ? page.size() : close + 1;
        }
        Tag tag;
        std::size_t after = std::string_view::npos;
        if (c == '/' && next + 1 < page.size() && ascii::isLetter(page[next + 1])) {
            tag.kind = TagKind::end;
            after = readTag(page, next + 1, tag);
        } else if (ascii::isLetter(c)) {
            after = readTag(page, next, tag);
        } else {
            addText(at, next); // a '<' that starts no tag is text
            return next;
        }
        if (after == std::string_view::npos)
            return page.size();
        if (tag.kind == TagKind::start) {
            startTag(tag);
            if (isRawText(tag.name))
                return skipRawText(page, after, tag.name);
        } else {
            endTag(tag.name);
        }
        return after;
    }

    void startTag(const Tag &tag)
    {
        const std::string &name = tag.name;
        if (name == "table") {
            endNote();
            // One table, never another inside or after it.
            if (tables++ > 0)
                refused = true;
            inTable = true;
        } else if (name == "tr") {
            if (inTable) {
                endRow();
                startRow();
            }
        } else if (name == "td" || name == "th") {
            if (inTable) {
                if (!inRow)
                    startRow();
                endCell();
                if (cells == columnCount)
                    refused = true;
                else
                    inCell = true;
            }
        } else if (name == "br") {
            if (Collected *target = textTarget())
                target->space();
            if (inLink)
                linkText.space();
        } else if (isHeading(name)) {
            endNote();
            if (!inTable && !headingDone)
                inHeading = true;
        } else if (name == "p") {
            endNote();
            if (!inTable && list.notes.size() < mostNotes)
                inNote = true;
        } else if (name == "a") {
            endLink();
            // A link in the table belongs to its row, and the window's rows
            // are plain text: its text stays in the cell, and a hundred rows'
            // links never crowd out the page's own few.
            if (!inTable && tag.hasHref && tag.hrefTo - tag.hrefFrom <= longestTarget
                && list.links.size() < mostLinks) {
                linkTarget = decodedTarget(tag.hrefFrom, tag.hrefTo);
                inLink = !linkTarget.empty();
            }
        }
    }

    void endTag(const std::string &name)
    {
        if (name == "table") {
            if (inTable) {
                endRow();
                inTable = false;
            }
        } else if (name == "tr") {
            endRow();
        } else if (name == "td" || name == "th") {
            endCell();
        } else if (isHeading(name)) {
            endHeading();
        } else if (name == "p") {
            endNote();
        } else if (name == "a") {
            endLink();
        }
    }

    // An href keeps its characters as written but for references, and no
    // white space at its ends; there is no length cut, long ones were dropped.
    std::string decodedTarget(std::size_t from, std::size_t to) const
    {
        std::string target;
        for (std::size_t i = from; i < to; ++i) {
            if (page[i] == '&') {
                const Reference reference = readReference(page.substr(0, to), i);
                if (reference.length > 0 && reference.value > 0 && reference.value <= 0x10FFFF) {
                    utf8::append(target, reference.value);
                    i += reference.length - 1;
                    continue;
                }
            }
            target += page[i];
        }
        return std::string(blanks::trimmed(target, blanks::html));
    }

    Collected *textTarget()
    {
        if (inTable)
            return inCell ? &cellText : nullptr;
        if (inHeading)
            return &headingText;
        if (inNote)
            return &noteText;
        return nullptr;
    }

    void addText(std::size_t from, std::size_t to)
    {
        if (Collected *target = textTarget())
            appendDecoded(*target, page, from, to);
        if (inLink)
            appendDecoded(linkText, page, from, to);
    }

    void startRow()
    {
        inRow = true;
        cells = 0;
    }

    void endCell()
    {
        if (!inCell)
            return;
        inCell = false;
        row[cells++] = cellText.finish();
    }

    void endRow()
    {
        if (!inRow)
            return;
        endCell();
        inRow = false;
        if (cells == 0)
            return;
        if (!headerSeen) {
            for (std::size_t column = 0; column < columnCount; ++column)
                if (cells != columnCount || !ascii::equalIgnoringCase(row[column], columns[column]))
                    refused = true;
            headerSeen = true;
        } else if (cells != columnCount) {
            refused = true;
        } else if (list.rows.size() < mostRows) {
            list.rows.push_back(row);
        } else {
            list.cut = true;
        }
        row = Row{};
    }

    void endHeading()
    {
        if (!inHeading)
            return;
        inHeading = false;
        headingDone = true;
        list.heading = headingText.finish();
    }

    void endNote()
    {
        if (!inNote)
            return;
        inNote = false;
        std::string note = noteText.finish();
        if (!note.empty())
            list.notes.push_back(std::move(note));
    }

    void endLink()
    {
        if (!inLink)
            return;
        inLink = false;
        std::string text = linkText.finish();
        if (text.empty()) {
            // A link without text shows its target.
            for (const char c : linkTarget)
                linkText.character(c);
            text = linkText.finish();
        }
        list.links.push_back({std::move(text), std::move(linkTarget)});
        linkTarget.clear();
    }

    std::optional<ScoreList> finish()
    {
        endRow();
        endHeading();
        endNote();
        endLink();
        if (refused)
            return std::nullopt;
        if (tables == 0 ? list.heading != listHeading : !headerSeen)
            return std::nullopt;
        return std::move(list);
    }

    std::string_view page;
    ScoreList list;
    bool refused = false;
    int tables = 0;
    bool inTable = false, inRow = false, inCell = false, headerSeen = false;
    std::size_t cells = 0;
    Row row;
    Collected cellText, headingText, noteText, linkText;
    bool inHeading = false, headingDone = false, inNote = false, inLink = false;
    std::string linkTarget;
};

} // namespace

std::optional<ScoreList> readListPage(std::string_view page)
{
    if (page.size() > largestPage)
        return std::nullopt;
    return PageReader().read(page);
}

} // namespace scorelist
