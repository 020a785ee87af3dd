#pragma once
// The release folder served under /quarnelsolo/: regular files only, never
// above the folder, one byte range at most per request.

#include "HttpExchange.h"

#include <string>
#include <string_view>

namespace releasefiles {

// The reply for `relative` (the decoded path after /quarnelsolo/) in
// `folder`, honouring a "Range" header value when one is given.
HttpReply serve(const std::string &folder, std::string_view relative, std::string_view range);

// What a Range header asks of a file of `size` bytes.
struct ByteRange {
    enum class Kind { whole, part, unsatisfiable, several } kind = Kind::whole;
    std::uint64_t first = 0;
    std::uint64_t length = 0;
};
ByteRange readRange(std::string_view header, std::uint64_t size);

} // namespace releasefiles
