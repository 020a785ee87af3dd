#include "NetworkAccess.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>

std::unique_ptr<QNetworkAccessManager> makeNetworkManager()
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    return std::make_unique<QNetworkAccessManager>();
}
