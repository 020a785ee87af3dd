#pragma once

#include <QString>
#include <QUrl>

// Which links of the list page may be handed to the desktop. The page comes
// from the network, so only web and mail addresses go out: absolute http,
// https and mailto links, and relative links resolved against the page's own
// address (which makes them http or https too). Everything else (file:,
// javascript:, custom schemes, Windows and UNC paths) is refused.
// Returns the address to open, or an empty QUrl to ignore the link.
QUrl openableLink(const QString &target, const QUrl &pageAddress);

// True for a link to a place within the page ("#name").
bool isPageAnchor(const QString &target);

// True for the list page's link to its own proved results only (its
// address with "verified=1"), which the list window answers itself.
bool isProvedOnlyLink(const QString &target, const QUrl &pageAddress);
