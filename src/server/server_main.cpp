// quarnelsolo-server: the high-score service the game posts results to.

#include "AccessLogFile.h"
#include "AdminCommand.h"
#include "OpenScoreStore.h"
#include "OptionReader.h"
#include "ReleaseIdentity.h"
#include "ScoreServer.h"
#include "ServerLog.h"
#include "ServerOptions.h"
#include "SystemdNotify.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char *program = "quarnelsolo-server";

// SIGTERM, SIGINT and SIGHUP are taken by one thread with sigwait, so the
// stop and the reload run as ordinary code, not inside a signal handler.
sigset_t handledSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

void tellSystemd(std::string_view state)
{
    std::string why;
    if (!systemdnotify::send(state, why))
        serverlog::warning(why);
}

// SIGHUP: the access log is reopened, as logrotate wants after it has moved
// the file away; nothing else is read again.
void reload(AccessLogFile &accessLog)
{
    tellSystemd(systemdnotify::reloading());
    std::string why;
    if (accessLog.reopen(why)) {
        if (!accessLog.path().empty())
            serverlog::info("reopened the access log " + accessLog.path());
    } else {
        serverlog::error(why + "; the log goes on in the file it had");
    }
    tellSystemd(systemdnotify::ready);
}

ScoreServerConfig configFrom(const ServerOptions &options, AccessLog &accessLog)
{
    ScoreServerConfig config;
    config.rateLimit = options.rateLimit;
    config.pageRateLimit = options.pageRateLimit;
    config.workers = options.workers;
    config.maxConnections = options.maxConnections;
    config.maxPerAddress = options.maxPerAddress;
    config.headerTimeoutSeconds = options.headerTimeout;
    config.connectionMemory = static_cast<std::size_t>(options.connectionMemory);
    config.releaseDir = options.releaseDir;
    config.accessLog = &accessLog;
    config.trustedProxies = options.trustedProxies;
    config.metricsFrom = options.metricsFrom;
    config.races.perMinute = options.raceRateLimit;
    config.races.noRoomPerMinute = options.raceNoRoomLimit;
    return config;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == "admin") {
        const AdminContext context{[](const char *name) { return std::getenv(name); }, std::cout, std::cerr,
                                   [] { return static_cast<std::int64_t>(std::time(nullptr)); },
                                   releaseidentity::version()};
        return runAdmin(std::vector<std::string>(argv + 2, argv + argc), context);
    }
    const ParsedOptions parsed = parseServerOptions(std::vector<std::string>(argv + 1, argv + argc),
                                                    [](const char *name) { return std::getenv(name); });
    if (parsed.help) {
        std::fputs(serverUsage().c_str(), stdout);
        return 0;
    }
    if (parsed.version) {
        std::fputs(commandline::versionLine(program, releaseidentity::version()).c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        // Under systemd a bad Environment= line lands here: the journal
        // shows it as the error it is.
        serverlog::error(parsed.error);
        return commandline::refusedStatus;
    }
    const ServerOptions &options = parsed.options;
    if (!options.releaseDir.empty() && !std::filesystem::is_directory(options.releaseDir)) {
        serverlog::error("the release folder " + options.releaseDir + " is not a folder");
        return 1;
    }

    // Blocked before any thread starts, so every worker inherits the mask.
    const sigset_t signals = handledSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    AccessLogFile accessLog(options.accessLog);
    if (!accessLog.problem().empty()) {
        serverlog::error(accessLog.problem());
        return 1;
    }

    std::unique_ptr<ScoreStore> store;
    try {
        store = openScoreStore(options.database, options.workers);
    } catch (const StoreError &error) {
        serverlog::error(error.what());
        return 1;
    }

    ScoreServer server(*store, configFrom(options, accessLog.log()));
    const int port = server.bind(options.host, options.port);
    if (port < 0) {
        serverlog::error("cannot listen on " + options.host + ":" + std::to_string(options.port));
        return 1;
    }
    // Only now is the port known when --listen asked for any free one.
    server.setRaceBase(publicBaseOf(options, port));
    const std::string listening =
        "listening on " + options.host + ":" + std::to_string(port) + ", results in " + store->describe();
    serverlog::info(listening);
    if (server.connectionCap() < options.maxConnections)
        serverlog::warning("the descriptor limit allows " + std::to_string(server.connectionCap())
                           + " open connections, not the " + std::to_string(options.maxConnections) + " asked for");
    // The socket takes connections and the store is migrated: from here a
    // client that systemd lets start after this unit is answered.
    tellSystemd(std::string(systemdnotify::ready) + "\nSTATUS=" + listening);

    std::atomic<bool> signalled{false};
    std::thread signalTaker([&server, &signalled, &accessLog, signals] {
        for (;;) {
            int signal = 0;
            sigwait(&signals, &signal);
            if (signal == SIGHUP && !signalled) {
                reload(accessLog);
                continue;
            }
            if (!signalled.exchange(true)) {
                tellSystemd(systemdnotify::stopping);
                serverlog::info("stopping (signal " + std::to_string(signal) + ")");
            }
            server.stop();
            return;
        }
    });
    const bool ran = server.run();
    // run() also returns when it could not serve; wake the signal taker so it ends.
    if (!signalled.exchange(true)) {
        tellSystemd(systemdnotify::stopping);
        kill(getpid(), SIGTERM);
    }
    signalTaker.join();
    store.reset(); // closes the database cleanly: every acknowledged post is committed
    serverlog::info("stopped");
    return ran ? 0 : 1;
}
