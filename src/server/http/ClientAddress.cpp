#include "ClientAddress.h"

namespace clientaddress {

namespace {
// The entries of all fields, in order, as one list.
std::vector<std::string_view> entries(const std::vector<std::string_view> &fields)
{
    std::vector<std::string_view> out;
    for (const std::string_view field : fields) {
        for (const std::string_view item : netaddress::commaItems(field))
            out.push_back(item);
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
