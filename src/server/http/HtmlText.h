#pragma once
// Text put into the server's HTML pages: one escaper for every page of
// every service, so that no name a player chose can become markup.

#include <string>
#include <string_view>

namespace htmltext {

// "&", "<", ">", '"' and "'" as character references.
std::string htmlEscape(std::string_view text);

} // namespace htmltext
