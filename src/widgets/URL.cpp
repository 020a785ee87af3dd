#include "URL.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
bool openWithDesktop(const QString &address)
{
    // TolerantMode keeps the text as the caller wrote it wherever it can;
    // openUrl starts the handler detached and does not wait for it.
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

LinkOpener &currentOpener()
{
    static LinkOpener opener = openWithDesktop;
    return opener;
}
} // namespace

QString urlPrefix(TURLType type)
{
    switch (type) {
    case TURLType::utFile:
        return QStringLiteral("file://");
    case TURLType::utFtp:
        return QStringLiteral("ftp://");
    case TURLType::utGopher:
        return QStringLiteral("gopher://");
    case TURLType::utHttp:
        return QStringLiteral("http://");
    case TURLType::utHttps:
        return QStringLiteral("https://");
    case TURLType::utMailto:
        return QStringLiteral("mailto:");
    case TURLType::utNews:
        return QStringLiteral("news:");
    case TURLType::utTelnet:
        return QStringLiteral("telnet:");
    case TURLType::utWais:
        return QStringLiteral("wais:");
    case TURLType::utnone:
        break;
    }
    return QString();
}

bool LaunchFile(const QString &address)
{
    const LinkOpener &opener = currentOpener();
    return opener && opener(address);
}

ScopedLinkOpener::ScopedLinkOpener(LinkOpener opener) : previous(std::move(currentOpener()))
{
    currentOpener() = std::move(opener);
}

ScopedLinkOpener::~ScopedLinkOpener()
{
    currentOpener() = std::move(previous);
}

bool TURL::Execute() const
{
    if (address.isEmpty())
        return false;
    return LaunchFile(fullAddress());
}
