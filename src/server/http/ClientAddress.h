#pragma once
// Who sent a request. Behind a reverse proxy or balancer every connection
// comes from the proxy; the proxy names the client by appending the address
// it saw to X-Forwarded-For. Only a configured proxy is believed, and only
// for the entries proxies we trust appended: anything to their left was
// written by the client and may be forged.

#include "AddressSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace clientaddress {

// The client's address for the access log and the rate limit.
// `peer` is the address the connection came from; `forwardedFor` holds the
// values of every X-Forwarded-For field of the request, in order. When the
// peer is not in `trustedProxies` the peer is the client. Otherwise the
// entries are read from the right, skipping trusted proxies, and the first
// other address is the client; a malformed entry ends the walk there, and
// the last trusted hop is taken instead (its own entry, or the peer).
std::string resolve(std::string_view peer, const std::vector<std::string_view> &forwardedFor,
                    const netaddress::AddressSet &trustedProxies);

} // namespace clientaddress
