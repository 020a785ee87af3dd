#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Which scheme TURL::Execute puts in front of the address, in this order.
enum class TURLType { utFile, utFtp, utGopher, utHttp, utHttps, utMailto, utNews, utTelnet, utWais, utnone };

// "http://", "mailto:", ...; empty for utnone.
QString urlPrefix(TURLType type);

// Hands a complete address to whatever the desktop opens such addresses
// with (browser, mail program) and returns at once, without waiting for it.
// True when the desktop accepted the address. Nothing is added, checked or
// encoded on the way.
bool LaunchFile(const QString &address);

// What LaunchFile hands addresses to. Tests put a recorder here so that no
// browser starts; the default asks QDesktopServices.
using LinkOpener = std::function<bool(const QString &address)>;

// Replaces the opener for as long as it lives, then puts the previous one back.
class ScopedLinkOpener {
public:
    explicit ScopedLinkOpener(LinkOpener opener);
    ~ScopedLinkOpener();
    ScopedLinkOpener(const ScopedLinkOpener &) = delete;
    ScopedLinkOpener &operator=(const ScopedLinkOpener &) = delete;

private:
    LinkOpener previous;
};

// A link: an address without its scheme, and the scheme to add when it is
// opened. Setting either only stores it.
class TURL : public QObject {
    Q_OBJECT
public:
    explicit TURL(QObject *owner = nullptr) : QObject(owner) {}

    QString URL() const { return address; }
    void setURL(const QString &value) { address = value; }
    TURLType URLType() const { return type; }
    void setURLType(TURLType value) { type = value; }

    // The prefix followed by URL, exactly as written.
    QString fullAddress() const { return urlPrefix(type) + address; }

    // Opens fullAddress(); false without trying when URL is empty, else
    // whether the desktop accepted it.
    bool Execute() const;

private:
    QString address;
    TURLType type = TURLType::utHttp;
};
