#pragma once
// Player names compared without regard to case, for the refused names:
// "BadName", "badname" and "BADNAME" are one name, and so are "Ölaf" and
// "ölaf". Each character takes its simple lower-case mapping from the C
// library's Unicode tables (the C.UTF-8 locale); text that is not UTF-8 is
// folded in its ASCII letters only.

#include <string>
#include <string_view>

namespace namefolding {

std::string fold(std::string_view name);

} // namespace namefolding
