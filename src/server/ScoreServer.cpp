#include "ScoreServer.h"

#include "ListPage.h"
#include "PostRules.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {
constexpr const char *textType = "text/plain; charset=utf-8";

std::int64_t unixSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void reply(httplib::Response &response, int status, const std::string &text)
{
    response.status = status;
    response.set_content(text + "\n", textType);
}
} // namespace

ScoreServer::ScoreServer(ScoreStore &store, ScoreServerConfig given)
    : store(store), config(std::move(given)), limiter(config.rateLimit), http(std::make_unique<httplib::Server>())
{
    if (!config.clock)
        config.clock = unixSeconds;
    const std::size_t workers = static_cast<std::size_t>(config.workers < 1 ? 1 : config.workers);
    http->new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    // A request is a line and a few headers; nothing we serve takes a body.
    http->set_payload_max_length(4096);
    http->set_read_timeout(5, 0);
    http->set_write_timeout(5, 0);
    http->set_keep_alive_timeout(5);
    http->set_keep_alive_max_count(100);
    // Replies are one small write: without this, Nagle and delayed ACKs
    // hold each answer on a kept-alive connection for about 40 ms.
    http->set_tcp_nodelay(true);
    routes();
}

ScoreServer::~ScoreServer() = default;

void ScoreServer::routes()
{
    http->set_pre_routing_handler([](const httplib::Request &request, httplib::Response &response) {
        if (request.target.size() > maxTargetLength) {
            reply(response, 414, "request target too long");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (request.headers.size() > maxHeaderCount) {
            reply(response, 431, "too many header fields");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    http->Get("/cgi-bin/quarnelsolo.cgi", [this](const httplib::Request &request, httplib::Response &response) {
        response.set_header("Cache-Control", "no-store");
        if (!limiter.allow(request.remote_addr, config.clock())) {
            response.set_header("Retry-After", "60");
            reply(response, 429, "Too many posts from your address; try again in a minute.");
            return;
        }
        const auto checked = postrules::check(request.params);
        if (const auto *refusal = std::get_if<postrules::Refusal>(&checked)) {
            reply(response, 400, "Score not accepted: " + refusal->reason + ".");
            return;
        }
        const ScoreEntry &entry = std::get<ScoreEntry>(checked);
        try {
            const ScoreStore::Added added = store.add(entry, config.clock());
            if (added == ScoreStore::Added::refusedName)
                reply(response, 400, "Score not accepted: name is not accepted on this list.");
            else
                reply(response, 200, added == ScoreStore::Added::stored ? "Score recorded." : "Score already recorded.");
        } catch (const StoreError &error) {
            std::fprintf(stderr, "quarnelsolo-server: %s\n", error.what());
            response.set_header("Retry-After", "10");
            reply(response, 503, "The score could not be stored; try again later.");
        }
    });

    http->Get("/counter/quarnelsolo.shtml", [this](const httplib::Request &, httplib::Response &response) {
        response.set_header("Cache-Control", "no-store");
        try {
            response.set_content(listpage::render(store.best(listpage::places)), "text/html; charset=utf-8");
        } catch (const StoreError &error) {
            std::fprintf(stderr, "quarnelsolo-server: %s\n", error.what());
            reply(response, 503, "The list is not available just now; try again later.");
        }
    });

    http->Get("/healthz", [this](const httplib::Request &, httplib::Response &response) {
        try {
            store.count();
            reply(response, 200, "ok");
        } catch (const StoreError &error) {
            reply(response, 503, std::string("database unavailable: ") + error.what());
        }
    });

    if (!config.releaseDir.empty())
        http->set_mount_point("/quarnelsolo/", config.releaseDir);

    http->set_error_handler([](const httplib::Request &, httplib::Response &response) {
        if (response.body.empty())
            reply(response, response.status, response.status == 404 ? "Not found." : "Request refused.");
    });
    http->set_exception_handler([](const httplib::Request &, httplib::Response &response, std::exception_ptr) {
        reply(response, 500, "Internal error.");
    });

    if (config.accessLog) {
        http->set_logger([log = config.accessLog](const httplib::Request &request, const httplib::Response &response) {
            log->write({request.remote_addr, request.method, request.target, request.version, response.status,
                        response.body.size(), std::time(nullptr)});
        });
    }
}

int ScoreServer::bind(const std::string &host, int port)
{
    if (port == 0)
        return http->bind_to_any_port(host);
    return http->bind_to_port(host, port) ? port : -1;
}

bool ScoreServer::run()
{
    const bool served = http->listen_after_bind();
    ended = true;
    return served;
}

void ScoreServer::stop()
{
    // The library ignores a stop that comes before its loop runs, so a stop
    // right after start-up waits, briefly, for the loop to begin.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!http->is_running() && !ended && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    http->stop();
}
