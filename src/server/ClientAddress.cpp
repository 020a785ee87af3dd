#include "ClientAddress.h"

namespace clientaddress {

namespace {
// The comma-separated entries of all fields, in order, trimmed.
std::vector<std::string_view> entries(const std::vector<std::string_view> &fields)
{
    std::vector<std::string_view> out;
    for (std::string_view field : fields) {
        while (true) {
            const std::size_t comma = field.find(',');
            std::string_view item = field.substr(0, comma);
            while (!item.empty() && (item.front() == ' ' || item.front() == '\t'))
                item.remove_prefix(1);
            while (!item.empty() && (item.back() == ' ' || item.back() == '\t'))
                item.remove_suffix(1);
            out.push_back(item);
            if (comma == std::string_view::npos)
                break;
            field.remove_prefix(comma + 1);
        }
    }
    return out;
}
} // namespace

std::string resolve(std::string_view peer, const std::vector<std::string_view> &forwardedFor,
                    const netaddress::AddressSet &trustedProxies)
{
    const std::optional<netaddress::Address> peerAddress = netaddress::parse(peer);
    if (!peerAddress)
        return std::string(peer);
    std::string client = netaddress::format(*peerAddress);
    if (!trustedProxies.contains(*peerAddress))
        return client;
    const std::vector<std::string_view> hops = entries(forwardedFor);
    for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
        const std::optional<netaddress::Address> address = netaddress::parse(*hop);
        if (!address)
            break;
        client = netaddress::format(*address);
        if (!trustedProxies.contains(*address))
            break;
    }
    return client;
}

} // namespace clientaddress
