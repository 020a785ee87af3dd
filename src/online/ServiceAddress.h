#pragma once

#include <QString>

// The service base address the game posts to: from --service-url, else from
// QUARNELSOLO_SERVICE_URL, else the build setting. It must be an absolute
// http or https address; a missing final "/" is added.
struct ServiceAddress {
    QString base;  // ends in "/"
    QString error; // non-empty when the address cannot be used
};

ServiceAddress resolveServiceAddress(const QString &fromCommandLine);

// The same check for one given address.
ServiceAddress checkServiceAddress(const QString &address, const QString &origin);
