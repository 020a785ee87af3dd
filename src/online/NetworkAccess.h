#pragma once
// The one way the game makes a network manager: through whatever proxy the
// desktop is set to use. Made when a request is first due, never at start-up.

#include <memory>

class QNetworkAccessManager;
class QObject;

std::unique_ptr<QNetworkAccessManager> makeNetworkManager();
