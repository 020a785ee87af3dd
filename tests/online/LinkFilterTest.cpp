// Which links of the list page reach the desktop.
#include "LinkFilter.h"
#include "PostDate.h"
#include "ServiceAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkFilter, OnlyWebAndMailAddressesGoOut)
{
    const QUrl page(QStringLiteral("http://scores.example.net:8080/counter/quarnelsolo.shtml"));
    const struct {
        const char *target;
        const char *opened; // "" = ignored
    } cases[] = {
        {"http://www.example.com/", "http://www.example.com/"},
        {"HTTPS://www.example.com/a?b=c", "https://www.example.com/a?b=c"},
        {"mailto:someone@example.com", "mailto:someone@example.com"},
        {"rules.html", "http://scores.example.net:8080/counter/rules.html"},
        {"../daily", "http://scores.example.net:8080/daily"}, // the list page's links to the server's other pages
        {"../board/4242", "http://scores.example.net:8080/board/4242"},
        {"?verified=1", "http://scores.example.net:8080/counter/quarnelsolo.shtml?verified=1"},
        {"/usr/bin/xterm", "http://scores.example.net:8080/usr/bin/xterm"}, // a path on the server, never a local file
        {"//other.example.org/x", "http://other.example.org/x"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"steam://run/1", ""},
        {"C:\\Windows\\notepad.exe", ""},
        {"\\\\server\\share\\tool.exe", ""},
        {"http:///nohost", ""},
        {"mailto:", ""},
        {"#top", ""},
        {"", ""},
        {"http://exa mple.com/", ""},
    };
    for (const auto &c : cases) {
        const QUrl opened = openableLink(QString::fromUtf8(c.target), page);
        EXPECT_EQ(opened.toString().toStdString(), c.opened) << c.target;
    }
    // Under a service base with a path, the list page's links stay under it.
    const QUrl underPath(QStringLiteral("https://example.org/games/qs/counter/quarnelsolo.shtml"));
    EXPECT_EQ(openableLink(QStringLiteral("../daily"), underPath).toString(),
              QStringLiteral("https://example.org/games/qs/daily"));
}

// The page's own link to its proved results, however it is written, is
// the window's to answer; links elsewhere or with another value are not.
TEST(LinkFilter, ProvedOnlyLinkIsTheListPageWithVerified)
{
    const QUrl page(QStringLiteral("http://scores.example.net:8080/counter/quarnelsolo.shtml"));
    const struct {
        const char *target;
        bool provedOnly;
    } cases[] = {
        {"?verified=1", true},
        {"quarnelsolo.shtml?verified=1", true},
        {"/counter/quarnelsolo.shtml?verified=1#top", true},
        {"http://scores.example.net:8080/counter/quarnelsolo.shtml?verified=1", true},
        {"?verified=0", false},
        {"?verified=yes", false},
        {"?other=1", false},
        {"rules.html?verified=1", false},
        {"http://other.example.org/counter/quarnelsolo.shtml?verified=1", false},
        {"https://scores.example.net:8080/counter/quarnelsolo.shtml?verified=1", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isProvedOnlyLink(QString::fromUtf8(c.target), page), c.provedOnly) << c.target;
}

TEST(PostDate, SeparatorComesFromTheLocale)
{
    EXPECT_EQ(dateSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("/"));
    EXPECT_EQ(dateSeparator(QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("."));
    EXPECT_EQ(dateSeparator(QLocale::c()), QStringLiteral("/"));
    EXPECT_EQ(postDateText(QDate(2026, 12, 14), QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("12/14/26"));
    EXPECT_EQ(postDateText(QDate(2027, 1, 5), QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("1.5.27"));
}

} // namespace

namespace {

TEST(ServiceAddress, WebAddressesOnlyEndingInASlash)
{
    const QString origin = QStringLiteral("--service-url");
    EXPECT_EQ(checkServiceAddress(QStringLiteral("http://127.0.0.1:8080"), origin).base,
              QStringLiteral("http://127.0.0.1:8080/"));
    EXPECT_EQ(checkServiceAddress(QStringLiteral("https://scores.example.org/game/"), origin).base,
              QStringLiteral("https://scores.example.org/game/"));
    for (const char *bad : {"ftp://example.org/", "file:///tmp/", "example.org", "http://", "http://x/?a=b"}) {
        const ServiceAddress checked = checkServiceAddress(QString::fromUtf8(bad), origin);
        EXPECT_TRUE(checked.base.isEmpty()) << bad;
        EXPECT_TRUE(checked.error.startsWith(origin)) << checked.error.toStdString();
    }
}

TEST(ServiceAddress, CommandLineThenEnvironmentThenBuild)
{
    qputenv("QUARNELSOLO_SERVICE_URL", "http://from-environment.example/");
    EXPECT_EQ(resolveServiceAddress(QStringLiteral("http://from-command-line.example")).base,
              QStringLiteral("http://from-command-line.example/"));
    EXPECT_EQ(resolveServiceAddress(QString()).base, QStringLiteral("http://from-environment.example/"));
    qunsetenv("QUARNELSOLO_SERVICE_URL");
    EXPECT_FALSE(resolveServiceAddress(QString()).base.isEmpty());
}

} // namespace
