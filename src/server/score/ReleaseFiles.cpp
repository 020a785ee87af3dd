/*
 * Answers a request for one file of a folder, in whole or in part. serve() judges the path by its
 * text before touching the disk, opens the file, takes its size from the open descriptor and then
 * has readRange() weigh the Range header against that size. Refusals close the descriptor here. A
 * reply that succeeds carries it out in reply.file, so the body comes from the same file that was
 * measured.
 */
#include "ReleaseFiles.h"

#include "Blanks.h"
#include "Decimal.h"
#include "ReasonCodes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace releasefiles {

namespace {

// Plain segments only: no "..", no ".", no empty ones, no NUL.
bool isPlainPath(std::string_view relative)
{
    // c_str() in serve() would end at a NUL, and the path opened would then be shorter than the
    // one checked.
    if (relative.empty() || relative.find('\0') != std::string_view::npos)
        return false;
    while (true) {
        // One segment per round: "a/b" gives "a", then "b". A slash at either end, or two in a
        // row, leaves an empty segment and is refused.
        const std::size_t slash = relative.find('/');
        const std::string_view segment = relative.substr(0, slash);
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        if (slash == std::string_view::npos)
            return true;
        relative.remove_prefix(slash + 1);
    }
}

std::string typeOf(std::string_view name)
{
    // The last dot decides, so "x.txt.sig" is a "sig". The match is case-sensitive, and a name
    // without a known extension goes out as plain bytes.
    const std::size_t dot = name.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    if (extension == "txt" || extension == "minisig" || extension == "sig")
        return "text/plain; charset=utf-8";
    if (extension == "html" || extension == "htm")
        return "text/html; charset=utf-8";
    if (extension == "json")
        return "application/json";
    return "application/octet-stream";
}

bool readNumber(std::string_view text, std::uint64_t &value)
{
    // On failure `value` keeps what it held; callers must look at the result first.
    const auto number = decimal::parse<std::uint64_t>(text, decimal::Sign::refused);
    if (number)
        value = *number;
    return number.has_value();
}

} // namespace

// Every return before `kind` is set means "whole": a header that can't be read is treated as if
// none had been sent. Only a well-formed range can end as unsatisfiable.
ByteRange readRange(std::string_view header, std::uint64_t size)
{
    ByteRange range;
    constexpr std::string_view unit = "bytes=";
    // Anything but a byte range is ignored, as HTTP allows.
    if (!header.starts_with(unit))
        return range;
    const std::string spec(blanks::trimmed(header.substr(unit.size()), blanks::spacesAndTabs));
    if (spec.find(',') != std::string::npos) {
        range.kind = ByteRange::Kind::several;
        return range;
    }
    const std::size_t dash = spec.find('-');
    if (dash == std::string::npos)
        return range;
    const std::string_view from = std::string_view(spec).substr(0, dash);
    const std::string_view to = std::string_view(spec).substr(dash + 1);
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    // With 1000 bytes, "-300" gives first 700 and length 300; "-5000" is cut to the whole 1000,
    // which also keeps the subtraction from wrapping.
    if (from.empty()) { // "-N": the last N bytes
        if (!readNumber(to, last))
            return range;
        if (last == 0 || size == 0) {
            range.kind = ByteRange::Kind::unsatisfiable;
            return range;
        }
        range.kind = ByteRange::Kind::part;
        range.length = last < size ? last : size;
        range.first = size - range.length;
        return range;
    }
    // A backward range such as "9-5" counts as malformed, so it yields the whole file and not a
    // refusal.
    if (!readNumber(from, first) || (!to.empty() && (!readNumber(to, last) || last < first)))
        return range;
    // An empty file always ends here, so `size - 1` below can't wrap.
    if (first >= size) {
        range.kind = ByteRange::Kind::unsatisfiable;
        return range;
    }
    // Both ends are inclusive: of 1000 bytes, "900-" becomes 900 to 999, length 100.
    if (to.empty() || last >= size)
        last = size - 1;
    range.kind = ByteRange::Kind::part;
    range.first = first;
    range.length = last - first + 1;
    return range;
}

HttpReply serve(const std::string &folder, std::string_view relative, std::string_view rangeHeader)
{
    HttpReply notFound = reasoncodes::refusal(reasoncodes::Code::notFound, "Not found.");
    if (folder.empty() || !isPlainPath(relative))
        return notFound;
    const std::string path = folder + "/" + std::string(relative);
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return notFound;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return notFound;
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    const ByteRange range = readRange(rangeHeader, size);

    // A range refused still names the file's size, and says that ranges are
    // served, so that the client can ask again.
    const auto refuseRange = [descriptor, size](reasoncodes::Code code, const char *line) {
        close(descriptor);
        HttpReply refused = reasoncodes::refusal(code, line);
        refused.headers.emplace_back("Accept-Ranges", "bytes");
        refused.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
        return refused;
    };
    HttpReply reply;
    reply.headers.emplace_back("Accept-Ranges", "bytes");
    switch (range.kind) {
    case ByteRange::Kind::several:
        return refuseRange(reasoncodes::Code::oneRangeOnly, "Only one byte range is served per request.");
    case ByteRange::Kind::unsatisfiable:
        return refuseRange(reasoncodes::Code::rangeOutside, "The byte range is outside the file.");
    case ByteRange::Kind::part:
        reply.status = 206;
        // From here the descriptor belongs to the reply and must not be closed in this function.
        reply.file = {descriptor, range.first, range.length};
        reply.headers.emplace_back("Content-Range", "bytes " + std::to_string(range.first) + "-"
                                                        + std::to_string(range.first + range.length - 1) + "/"
                                                        + std::to_string(size));
        break;
    case ByteRange::Kind::whole:
        reply.file = {descriptor, 0, size};
        break;
    }
    reply.contentType = typeOf(relative);
    return reply;
}

} // namespace releasefiles
