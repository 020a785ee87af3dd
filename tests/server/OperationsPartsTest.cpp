// The operator-facing parts that stand apart from HTTP: address sets, the
// client address behind proxies, and the metrics text.
#include "AddressSet.h"
#include "ClientAddress.h"
#include "Metrics.h"
#include "ScoreMetrics.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

netaddress::AddressSet set(std::string_view text)
{
    const auto parsed = netaddress::AddressSet::parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(netaddress::AddressSet());
}

TEST(AddressSet, MembershipByAddressAndPrefix)
{
    struct Case {
        const char *set;
        const char *address;
        bool member;
    };
    const Case cases[] = {
        {"127.0.0.1", "127.0.0.1", true},
        {"127.0.0.1", "127.0.0.2", false},
        {"127.0.0.0/8", "127.255.3.4", true},
        {"127.0.0.0/8", "128.0.0.1", false},
        {"10.1.2.0/23", "10.1.3.255", true},
        {"10.1.2.0/23", "10.1.4.0", false},
        {"0.0.0.0/0", "203.0.113.9", true},
        {"0.0.0.0/0", "2001:db8::1", false}, // an IPv4 network holds no IPv6 address
        {"::1", "::1", true},
        {"::1", "127.0.0.1", false},
        {"2001:db8::/32", "2001:db8:ffff::1", true},
        {"2001:db8::/32", "2001:db9::1", false},
        // The same IPv4 host written as IPv4 or IPv4-mapped IPv6 is one address.
        {"192.0.2.7", "::ffff:192.0.2.7", true},
        {"::ffff:192.0.2.7", "192.0.2.7", true},
        {"10.0.0.1, 10.0.0.2 ,10.0.0.3", "10.0.0.2", true},
        {"", "127.0.0.1", false},
        {"127.0.0.1", "not-an-address", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(set(c.set).contains(std::string_view(c.address)), c.member) << c.set << " ∋ " << c.address;
}

// A typo in a trusted list must stop the start, not trust or refuse the wrong hosts.
TEST(AddressSet, MalformedListsAreRefusedWhole)
{
    for (const char *text : {"127.0.0.1,", "127.0.0.1,,::1", "localhost", "10.0.0.0/33", "::/129", "10.0.0.0/",
                             "10.0.0.0/8x", "10.0.0.0/-1", "1.2.3.4.5", "[::1]", "127.0.0.1:80"})
        EXPECT_FALSE(netaddress::AddressSet::parse(text)) << text;
}

// Connections are counted per host: one IPv6 host picks any address of its
// /64, while every IPv4-mapped address shares one /64 and must count alone.
TEST(AddressSet, HostsAreIPv4AddressesOrIPv6Slash64s)
{
    struct Case {
        const char *one;
        const char *other;
        bool sameHost;
    };
    const Case cases[] = {
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", true},
        {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
        {"::1", "::2", true},
        {"192.0.2.7", "::ffff:192.0.2.7", true},
        {"192.0.2.7", "192.0.2.8", false},
        {"::ffff:192.0.2.7", "::ffff:192.0.2.8", false},
        {"192.0.2.7", "::c000:207", false}, // the old IPv4-compatible form is IPv6
    };
    for (const Case &c : cases) {
        const auto one = netaddress::parse(c.one);
        const auto other = netaddress::parse(c.other);
        ASSERT_TRUE(one && other) << c.one << " " << c.other;
        EXPECT_EQ(netaddress::hostOf(*one) == netaddress::hostOf(*other), c.sameHost) << c.one << " " << c.other;
    }
}

TEST(AddressSet, ASocketsAddressReadsAsItsText)
{
    sockaddr_in four{};
    four.sin_family = AF_INET;
    inet_pton(AF_INET, "192.0.2.7", &four.sin_addr);
    sockaddr_in6 six{};
    six.sin6_family = AF_INET6;
    inet_pton(AF_INET6, "2001:db8::7", &six.sin6_addr);
    sockaddr_in6 mapped{};
    mapped.sin6_family = AF_INET6;
    inet_pton(AF_INET6, "::ffff:192.0.2.7", &mapped.sin6_addr);
    sockaddr unknown{};
    unknown.sa_family = AF_UNIX;

    EXPECT_EQ(netaddress::fromSocket(&four), netaddress::parse("192.0.2.7"));
    EXPECT_EQ(netaddress::fromSocket(&six), netaddress::parse("2001:db8::7"));
    EXPECT_EQ(netaddress::fromSocket(&mapped), netaddress::parse("192.0.2.7"));
    EXPECT_FALSE(netaddress::fromSocket(&unknown));
    EXPECT_FALSE(netaddress::fromSocket(nullptr));
}

TEST(ClientAddress, ForwardedForIsBelievedOnlyFromTrustedProxies)
{
    struct Case {
        const char *why;
        const char *peer;
        std::vector<std::string_view> forwarded;
        const char *expected;
    };
    const netaddress::AddressSet proxies = set("10.0.0.1,10.0.0.2,::1");
    const Case cases[] = {
        {"no proxy in between", "203.0.113.5", {}, "203.0.113.5"},
        {"an untrusted peer cannot name someone else", "203.0.113.5", {"198.51.100.1"}, "203.0.113.5"},
        {"a trusted proxy names the client", "10.0.0.1", {"198.51.100.1"}, "198.51.100.1"},
        {"the client's own entries to the left are ignored", "10.0.0.1", {"1.1.1.1, 198.51.100.1"}, "198.51.100.1"},
        {"a chain of trusted proxies is walked", "10.0.0.1", {"198.51.100.1, 10.0.0.2"}, "198.51.100.1"},
        {"several fields read as one list", "10.0.0.1", {"6.6.6.6", "198.51.100.1"}, "198.51.100.1"},
        {"a trusted proxy without the field is the client", "10.0.0.1", {}, "10.0.0.1"},
        {"a garbled entry stops the walk at the last trusted hop",
         "10.0.0.1",
         {"198.51.100.1, 10.0.0.2, junk"},
         "10.0.0.1"},
        {"a garbled entry further left is never reached", "10.0.0.1", {"junk, 198.51.100.1"}, "198.51.100.1"},
        {"IPv6 client through an IPv6 proxy", "::1", {"2001:db8::7"}, "2001:db8::7"},
        {"mapped peer is the IPv4 proxy", "::ffff:10.0.0.2", {"198.51.100.1"}, "198.51.100.1"},
        {"entries are written in one form", "10.0.0.1", {" 2001:DB8:0::7 "}, "2001:db8::7"},
        {"all trusted: the leftmost proxy", "10.0.0.1", {"10.0.0.2"}, "10.0.0.2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(clientaddress::resolve(c.peer, c.forwarded, proxies), c.expected) << c.why;
    EXPECT_EQ(clientaddress::resolve("10.0.0.1", {"198.51.100.1"}, netaddress::AddressSet()), "10.0.0.1")
        << "without --trusted-proxy the field is never read";
}

TEST(Metrics, CountersAndHistogramsInTheTextFormat)
{
    metrics::Registry registry;
    registry.counter("demo_total", "A help text with \\ and\nnewline.", {{"kind", "a\"b"}}).add(3);
    metrics::Histogram &latency = registry.histogram("demo_seconds", "Latency.", {{"route", "x"}}, {0.1, 1});
    for (const double value : {0.05, 0.1, 0.5, 3.0})
        latency.observe(value);
    EXPECT_EQ(&registry.counter("demo_total", "", {{"kind", "a\"b"}}),
              &registry.counter("demo_total", "", {{"kind", "a\"b"}}))
        << "registering again returns the same counter";
    EXPECT_EQ(registry.render(), "# HELP demo_total A help text with \\\\ and\\nnewline.\n"
                                 "# TYPE demo_total counter\n"
                                 "demo_total{kind=\"a\\\"b\"} 3\n"
                                 "# HELP demo_seconds Latency.\n"
                                 "# TYPE demo_seconds histogram\n"
                                 "demo_seconds_bucket{route=\"x\",le=\"0.1\"} 2\n"
                                 "demo_seconds_bucket{route=\"x\",le=\"1\"} 3\n"
                                 "demo_seconds_bucket{route=\"x\",le=\"+Inf\"} 4\n"
                                 "demo_seconds_sum{route=\"x\"} 3.65\n"
                                 "demo_seconds_count{route=\"x\"} 4\n");
}

TEST(Metrics, BadNamesAndTypeClashesAreProgrammingErrors)
{
    metrics::Registry registry;
    registry.counter("twice", "");
    EXPECT_THROW(registry.histogram("twice", "", {}), std::invalid_argument);
    EXPECT_THROW(registry.counter("9lives", ""), std::invalid_argument);
    EXPECT_THROW(registry.counter("has space", ""), std::invalid_argument);
}

TEST(ScoreMetrics, RoutesByPathWithoutTheQuery)
{
    using Route = ScoreMetrics::Route;
    const std::pair<const char *, Route> cases[] = {
        {"/cgi-bin/quarnelsolo.cgi?name=Ann", Route::post},
        {"/counter/quarnelsolo.shtml", Route::list},
        {"/healthz", Route::health},
        {"/metrics", Route::metrics},
        {"/quarnelsolo/quarnelsoloversion.txt", Route::release},
        {"/metrics/x", Route::other},
        {"/board/4242", Route::board},
        {"/daily/2026-12-16", Route::board},
        {"/race", Route::race},
        {"/race/amber-otter-482913/events", Route::race},
        {"/racecourse", Route::other},
        {"/", Route::other},
    };
    for (const auto &[path, route] : cases)
        EXPECT_EQ(ScoreMetrics::routeOf(path), route) << path;
}

} // namespace
