#include "LinkFilter.h"

#include "ScoreRequest.h"

#include <QUrlQuery>

namespace {
bool webScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool hasControlOrBackslash(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char('\\'))
            return true;
    return false;
}
} // namespace

bool isPageAnchor(const QString &target)
{
    return target.startsWith(QLatin1Char('#'));
}

QUrl openableLink(const QString &written, const QUrl &pageAddress)
{
    const QString target = written.trimmed();
    if (target.isEmpty() || isPageAnchor(target) || hasControlOrBackslash(target))
        return {};
    const QUrl link(target, QUrl::StrictMode);
    if (!link.isValid())
        return {};
    const QString scheme = link.scheme().toLower();
    if (scheme.isEmpty()) {
        if (!webScheme(pageAddress.scheme().toLower()) || pageAddress.host().isEmpty())
            return {};
        const QUrl resolved = pageAddress.resolved(link);
        return webScheme(resolved.scheme().toLower()) && !resolved.host().isEmpty() ? resolved : QUrl();
    }
    if (webScheme(scheme))
        return link.host().isEmpty() ? QUrl() : link;
    if (scheme == QLatin1String("mailto"))
        return link.path().isEmpty() ? QUrl() : link;
    return {};
}

bool isProvedOnlyLink(const QString &written, const QUrl &pageAddress)
{
    const QString target = written.trimmed();
    if (target.isEmpty() || hasControlOrBackslash(target))
        return false;
    const QUrl link(target, QUrl::StrictMode);
    if (!link.isValid())
        return false;
    const QUrl resolved = pageAddress.resolved(link);
    if (resolved.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment)
        != pageAddress.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment))
        return false;
    return QUrlQuery(resolved).queryItemValue(QLatin1String(scoreservice::provedOnlyKey)) == QLatin1String("1");
}
