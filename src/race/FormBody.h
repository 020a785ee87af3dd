#pragma once
// The body of a race request that changes a room:
// application/x-www-form-urlencoded, "key=value" pairs joined by "&", with
// "%XX" for the byte XX and "+" for a space, as the post's query is.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace race {

using FormFields = std::multimap<std::string, std::string>;

// The fields of `body`, decoded; nothing when a "%" is not followed by two
// hexadecimal digits. An empty body is an empty form; a pair without "="
// has an empty value. The body's size is the caller's to bound first.
std::optional<FormFields> readFormBody(std::string_view body);

// The body for `fields`, in their order: letters, digits and "-._~" as they
// are, a space as "+", every other byte as "%XX" (capital hexadecimal).
std::string writeFormBody(const std::vector<std::pair<std::string, std::string>> &fields);

} // namespace race
