#pragma once

#include <QNetworkRequest>
#include <QUrl>

// A request to the score and update service: it names the given agent and
// accepted types, is never answered from a cache nor kept in one, and follows
// a redirect only to the same scheme or a safer one.
QNetworkRequest serviceRequest(const QUrl &address, const char *agent, const char *accept);
