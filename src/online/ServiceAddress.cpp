#include "ServiceAddress.h"

#include "buildsettings.h"

#include <QUrl>

ServiceAddress checkServiceAddress(const QString &address, const QString &origin)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()
        || url.hasQuery() || url.hasFragment())
        return {{},
                origin + QStringLiteral(" needs an http:// or https:// address, as http://127.0.0.1:8080/, not \"")
                    + address + QStringLiteral("\"")};
    QString base = url.toString();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return {base, {}};
}

ServiceAddress resolveServiceAddress(const QString &fromCommandLine)
{
    if (!fromCommandLine.isEmpty())
        return checkServiceAddress(fromCommandLine, QStringLiteral("--service-url"));
    const QString fromEnvironment = qEnvironmentVariable("QUARNELSOLO_SERVICE_URL");
    if (!fromEnvironment.isEmpty())
        return checkServiceAddress(fromEnvironment, QStringLiteral("QUARNELSOLO_SERVICE_URL"));
    return checkServiceAddress(QString::fromUtf8(buildsettings::serviceBase), QStringLiteral("QS_SERVICE_BASE"));
}
