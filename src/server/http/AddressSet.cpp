#include "AddressSet.h"

#include "Blanks.h"
#include "Decimal.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <string_view>

namespace netaddress {

namespace {
constexpr std::array<unsigned char, 12> mappedPrefix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};

bool isMapped(const Address &address)
{
    return std::memcmp(address.bytes.data(), mappedPrefix.data(), mappedPrefix.size()) == 0;
}

} // namespace

std::optional<Address> parse(std::string_view text)
{
    // inet_pton wants a terminated string; anything longer than the longest
    // IPv6 text is not an address anyway.
    if (text.empty() || text.size() >= INET6_ADDRSTRLEN)
        return std::nullopt;
    char buffer[INET6_ADDRSTRLEN] = {};
    std::memcpy(buffer, text.data(), text.size());
    Address address;
    in_addr v4{};
    if (inet_pton(AF_INET, buffer, &v4) == 1) {
        std::memcpy(address.bytes.data(), mappedPrefix.data(), mappedPrefix.size());
        std::memcpy(address.bytes.data() + 12, &v4, 4);
        return address;
    }
    if (inet_pton(AF_INET6, buffer, address.bytes.data()) == 1)
        return address;
    return std::nullopt;
}

std::string format(const Address &address)
{
    char buffer[INET6_ADDRSTRLEN] = {};
    if (isMapped(address))
        inet_ntop(AF_INET, address.bytes.data() + 12, buffer, sizeof buffer);
    else
        inet_ntop(AF_INET6, address.bytes.data(), buffer, sizeof buffer);
    return buffer;
}

std::size_t AddressHash::operator()(const Address &address) const
{
    return std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char *>(address.bytes.data()), address.bytes.size()));
}

std::optional<Address> fromSocket(const void *socketAddress)
{
    if (!socketAddress)
        return std::nullopt;
    sa_family_t family = AF_UNSPEC;
    std::memcpy(&family, static_cast<const char *>(socketAddress) + offsetof(sockaddr, sa_family), sizeof family);
    Address address;
    if (family == AF_INET) {
        sockaddr_in four{};
        std::memcpy(&four, socketAddress, sizeof four);
        std::memcpy(address.bytes.data(), mappedPrefix.data(), mappedPrefix.size());
        std::memcpy(address.bytes.data() + 12, &four.sin_addr, 4);
        return address;
    }
    if (family == AF_INET6) {
        sockaddr_in6 six{};
        std::memcpy(&six, socketAddress, sizeof six);
        std::memcpy(address.bytes.data(), &six.sin6_addr, address.bytes.size());
        return address;
    }
    return std::nullopt;
}

Address hostOf(const Address &address)
{
    if (isMapped(address))
        return address;
    Address host;
    std::memcpy(host.bytes.data(), address.bytes.data(), 8);
    return host;
}

bool Network::contains(const Address &address) const
{
    const int whole = prefixBits / 8;
    if (std::memcmp(base.bytes.data(), address.bytes.data(), static_cast<std::size_t>(whole)) != 0)
        return false;
    const int rest = prefixBits % 8;
    if (rest == 0)
        return true;
    const auto mask = static_cast<unsigned char>(0xFF << (8 - rest));
    return (base.bytes[static_cast<std::size_t>(whole)] & mask)
           == (address.bytes[static_cast<std::size_t>(whole)] & mask);
}

std::vector<std::string_view> commaItems(std::string_view list)
{
    std::vector<std::string_view> items;
    for (;;) {
        const std::size_t comma = list.find(',');
        items.push_back(blanks::trimmed(list.substr(0, comma), blanks::spacesAndTabs));
        if (comma == std::string_view::npos)
            return items;
        list.remove_prefix(comma + 1);
    }
}

std::optional<AddressSet> AddressSet::parse(std::string_view text)
{
    AddressSet set;
    if (blanks::trimmed(text, blanks::spacesAndTabs).empty())
        return set;
    // An empty item (",," or a trailing comma) is a cut-off list: refused.
    for (const std::string_view item : commaItems(text)) {
        const std::size_t slash = item.find('/');
        const std::optional<Address> base = netaddress::parse(item.substr(0, slash));
        if (!base)
            return std::nullopt;
        Network network{*base, 128};
        const int widest = isMapped(*base) ? 32 : 128;
        if (slash != std::string_view::npos) {
            const std::string_view bits = item.substr(slash + 1);
            const auto prefix = decimal::parse<int>(bits, decimal::Sign::refused);
            if (!prefix || *prefix > widest)
                return std::nullopt;
            // An IPv4 prefix counts within the last four bytes of the mapped form.
            network.prefixBits = *prefix + (128 - widest);
        }
        set.networks.push_back(network);
    }
    return set;
}

bool AddressSet::contains(const Address &address) const
{
    for (const Network &network : networks) {
        if (network.contains(address))
            return true;
    }
    return false;
}

bool AddressSet::contains(std::string_view address) const
{
    const std::optional<Address> parsed = netaddress::parse(address);
    return parsed && contains(*parsed);
}

const AddressSet &loopback()
{
    static const AddressSet thisMachine = *AddressSet::parse("127.0.0.0/8,::1");
    return thisMachine;
}

} // namespace netaddress
