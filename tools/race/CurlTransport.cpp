#include "CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace {

// What the callbacks of one transfer share.
struct Transfer {
    CURL *curl = nullptr;
    WebReply reply;
    std::size_t maxBytes = 0;
    std::size_t received = 0;
    bool tooLarge = false;
    bool stopped = false;
    const std::function<bool(std::string_view)> *onBytes = nullptr;
    const std::function<bool()> *keepGoing = nullptr;
};

std::string trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return std::string(text);
}

std::size_t takeHeader(char *data, std::size_t size, std::size_t count, void *user)
{
    auto &transfer = *static_cast<Transfer *>(user);
    const std::string_view line(data, size * count);
    // A new status line (after a redirect or a 100) starts the headers afresh.
    if (line.starts_with("HTTP/"))
        transfer.reply.headers.clear();
    const auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        std::string name(line.substr(0, colon));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        transfer.reply.headers.emplace_back(std::move(name), trimmed(line.substr(colon + 1)));
    }
    return size * count;
}

std::size_t takeBody(char *data, std::size_t size, std::size_t count, void *user)
{
    auto &transfer = *static_cast<Transfer *>(user);
    const std::size_t length = size * count;
    transfer.received += length;
    if (transfer.received > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0; // anything but `length` ends the transfer
    }
    long status = 0;
    curl_easy_getinfo(transfer.curl, CURLINFO_RESPONSE_CODE, &status);
    if (transfer.onBytes && status == 200) {
        if (!(*transfer.onBytes)(std::string_view(data, length))) {
            transfer.stopped = true;
            return 0;
        }
        return length;
    }
    transfer.reply.body.append(data, length);
    return length;
}

int progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto &transfer = *static_cast<Transfer *>(user);
    if (transfer.keepGoing && !(*transfer.keepGoing)()) {
        transfer.stopped = true;
        return 1;
    }
    return 0;
}

class CurlTransport final : public WebTransport {
public:
    WebReply exchange(const WebRequest &request) override { return run(request, {}, nullptr, nullptr); }

    WebReply stream(const WebRequest &request, std::chrono::milliseconds idle,
                    const std::function<bool(std::string_view)> &onBytes,
                    const std::function<bool()> &keepGoing) override
    {
        return run(request, idle, &onBytes, &keepGoing);
    }

private:
    static WebReply run(const WebRequest &request, std::chrono::milliseconds idle,
                        const std::function<bool(std::string_view)> *onBytes, const std::function<bool()> *keepGoing)
    {
        Transfer transfer;
        transfer.maxBytes = request.maxBytes;
        transfer.onBytes = onBytes;
        transfer.keepGoing = keepGoing;
        transfer.curl = curl_easy_init();
        if (!transfer.curl) {
            transfer.reply.error = "libcurl could not start a transfer";
            return transfer.reply;
        }
        CURL *curl = transfer.curl;
        char message[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(std::min<long long>(request.timeout.count(), 5'000)));
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, takeHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, takeBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        if (keepGoing) {
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        }
        if (idle.count() > 0) {
            // Less than a byte a second for `idle` is a dead line.
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                             static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(idle).count()));
        }
        curl_slist *headers = nullptr;
        for (const auto &[name, value] : request.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        // curl would otherwise wait for a 100 Continue on larger bodies.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        if (request.method == "POST") {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        }
        const CURLcode result = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        WebReply &reply = transfer.reply;
        if (transfer.tooLarge) {
            reply.error = "the reply is longer than " + std::to_string(request.maxBytes) + " bytes";
            reply.status = onBytes && status == 200 ? static_cast<int>(status) : 0;
        } else if (result != CURLE_OK && !transfer.stopped) {
            reply.error = message[0] ? message : curl_easy_strerror(result);
            // A stream cut after its 200 keeps the status: the caller resumes it.
            reply.status = onBytes && status == 200 ? static_cast<int>(status) : 0;
        } else {
            reply.status = static_cast<int>(status);
        }
        return reply;
    }
};

} // namespace

bool startCurl()
{
    return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

std::unique_ptr<WebTransport> makeCurlTransport()
{
    return std::make_unique<CurlTransport>();
}
