#include "URL.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Records what would have gone to the browser; answers with `accept`.
struct RecordingOpener {
    QStringList opened;
    bool accept = true;
    ScopedLinkOpener scope{[this](const QString &address) {
        opened << address;
        return accept;
    }};
};

struct PrefixCase {
    TURLType type;
    const char *url;
    const char *opened;
};

const PrefixCase prefixCases[] = {
    {TURLType::utFile, "/tmp/a.txt", "file:///tmp/a.txt"},
    {TURLType::utFtp, "ftp.example.com", "ftp://ftp.example.com"},
    {TURLType::utGopher, "gopher.example.com", "gopher://gopher.example.com"},
    {TURLType::utHttp, "www.example.com", "http://www.example.com"},
    {TURLType::utHttps, "www.example.com/a b", "https://www.example.com/a b"},
    {TURLType::utMailto, "support@example.com", "mailto:support@example.com"},
    {TURLType::utNews, "comp.games", "news:comp.games"},
    {TURLType::utTelnet, "bbs.example.com", "telnet:bbs.example.com"},
    {TURLType::utWais, "wais.example.com", "wais:wais.example.com"},
    {TURLType::utnone, "https://www.example.org/?q=1&r=%20", "https://www.example.org/?q=1&r=%20"},
    // Nothing is checked: a scheme already present gets a second one.
    {TURLType::utHttp, "http://www.example.com", "http://http://www.example.com"},
};

// Execute opens the type's prefix followed by the address exactly as written.
TEST(TURLExecute, OpensPrefixFollowedByUrlUnchanged)
{
    for (const PrefixCase &c : prefixCases) {
        RecordingOpener opener;
        TURL link;
        link.setURLType(c.type);
        link.setURL(QString::fromUtf8(c.url));
        EXPECT_TRUE(link.Execute()) << c.url;
        EXPECT_EQ(opener.opened, QStringList{QString::fromUtf8(c.opened)}) << c.url;
    }
}

// A new link opens with http:// until told otherwise.
TEST(TURLExecute, DefaultsToHttp)
{
    EXPECT_EQ(TURL().URLType(), TURLType::utHttp);
}

// An empty URL opens nothing and reports failure, whatever the type says.
TEST(TURLExecute, EmptyUrlOpensNothing)
{
    RecordingOpener opener;
    for (const PrefixCase &c : prefixCases) {
        TURL link;
        link.setURLType(c.type);
        EXPECT_FALSE(link.Execute());
    }
    EXPECT_TRUE(opener.opened.isEmpty());
}

// A refusal from the desktop (no browser, no handler) comes back as false.
TEST(TURLExecute, ReportsDesktopRefusal)
{
    RecordingOpener opener;
    opener.accept = false;
    TURL link;
    link.setURL(QStringLiteral("www.example.com"));
    EXPECT_FALSE(link.Execute());
    EXPECT_EQ(opener.opened.size(), 1);
}

// A test's opener is gone when it ends: an outer one takes over again.
TEST(LinkOpener, ScopedOpenerRestoresThePreviousOne)
{
    RecordingOpener outer;
    {
        RecordingOpener inner;
        LaunchFile(QStringLiteral("a"));
        EXPECT_EQ(inner.opened, QStringList{QStringLiteral("a")});
    }
    LaunchFile(QStringLiteral("b"));
    EXPECT_EQ(outer.opened, QStringList{QStringLiteral("b")});
}

} // namespace
