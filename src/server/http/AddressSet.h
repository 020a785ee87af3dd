#pragma once
// Sets of IP addresses written as an operator writes them on the command
// line: "127.0.0.1,::1,10.0.0.0/8". Used for the proxies whose
// X-Forwarded-For is believed and for the addresses /metrics is served to.
// Knows nothing of HTTP, so any server layer can use it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace netaddress {

// One address in the 16-byte form; IPv4 is kept as an IPv4-mapped IPv6
// address, so "127.0.0.1" and "::ffff:127.0.0.1" are the same address.
struct Address {
    std::array<unsigned char, 16> bytes{};
    bool operator==(const Address &) const = default;
};

struct AddressHash {
    std::size_t operator()(const Address &address) const;
};

// Reads an IPv4 or IPv6 address (no port, no brackets, no zone); nothing
// when the text is not one.
std::optional<Address> parse(std::string_view text);

// The usual text of an address: dotted IPv4 for IPv4 and mapped addresses,
// the shortest IPv6 form otherwise.
std::string format(const Address &address);

// The address of a socket's peer (AF_INET or AF_INET6); nothing for any
// other family.
std::optional<Address> fromSocket(const void *socketAddress);

// What one host is known by where its connections are counted: an IPv4
// address whole (written plain or IPv4-mapped), an IPv6 address by its
// first 64 bits, the rest zero. A host with IPv6 is handed a /64 and may
// pick any address in it for each connection, so counting whole addresses
// would give it billions of separate shares.
Address hostOf(const Address &address);

// An address with a prefix length in bits of the 16-byte form.
struct Network {
    Address base;
    int prefixBits = 128;
    bool contains(const Address &address) const;
};

class AddressSet {
public:
    AddressSet() = default;

    // Reads "ADDR[/BITS][,ADDR[/BITS]...]"; an empty text is the empty set.
    // Nothing when any item is malformed: a typo must not quietly trust or
    // refuse the wrong hosts.
    static std::optional<AddressSet> parse(std::string_view text);

    bool contains(const Address &address) const;
    bool contains(std::string_view address) const;
    bool empty() const { return networks.empty(); }

private:
    std::vector<Network> networks;
};

// The items of a comma-separated list, blanks around each dropped; empty
// items are kept, so a caller can refuse them.
std::vector<std::string_view> commaItems(std::string_view list);

// 127.0.0.0/8 and ::1: this machine.
const AddressSet &loopback();

} // namespace netaddress
