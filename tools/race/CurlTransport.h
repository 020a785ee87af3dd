#pragma once
// WebTransport over libcurl: plain HTTP and HTTPS, one connection a request.

#include "WebTransport.h"

#include <memory>

// Sets libcurl up for the process; call once, before any thread starts.
bool startCurl();

std::unique_ptr<WebTransport> makeCurlTransport();
