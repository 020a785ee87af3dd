/*
 * Joins the parts of the score service: requests come from the HTTP layer, handle() picks a
 * handler by path, and the outcome goes back as a reply. quickReply() can answer the list page
 * from a kept copy alone, and observe() gets request and reply together for the counts and the
 * access log. A post passes the rate limit, the post rules, the replay and the store in that
 * order, and a newly stored result then makes itself known to the cached pages. A StoreError
 * caught here is noted, counted and answered as unavailable.
 */
#include "ScoreServer.h"

#include "BoardPages.h"
#include "ListPage.h"
#include "PostRules.h"
#include "ReasonCodes.h"
#include "RecordProof.h"
#include "ReleaseFiles.h"
#include "RequestTarget.h"
#include "ServerLog.h"
#include "ServicePaths.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

using reasoncodes::Code;

// The default for config.clock, and the clock used directly for remembering failed writes.
std::int64_t unixSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Internal errors go to the server's own error output, never to a client.
void logError(std::string_view line)
{
    serverlog::error(line);
}

HttpReply noStore(HttpReply reply)
{
    reply.headers.emplace_back("Cache-Control", "no-store");
    return reply;
}

std::chrono::year_month_day utcDateAt(std::int64_t unixSeconds)
{
    // Rounds down to the day: 86399 is still 1970-01-01, 86400 is 1970-01-02.
    return std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(unixSeconds))));
}

// 1st, 2nd, 3rd, 4th, ... 11th, 12th, 13th, ... 21st, 22nd.
std::string ordinal(std::int64_t n)
{
    // The last two digits are tested first, because 11 to 13 break the last-digit rule: 112 leaves
    // 12 and gets "th", while 121 leaves 21 and gets "st".
    const std::int64_t lastTwo = n % 100;
    const std::int64_t last = n % 10;
    const char *suffix = "th";
    if (lastTwo < 11 || lastTwo > 13)
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

// The wing hands every racer's whole game to the keeper, besides whoever
// the configuration names, and shares its rooms through the store's ledger
// when the store has one (PostgreSQL, which several servers may share).
RaceWingConfig handingOn(RaceWingConfig races, RaceGameKeeper &keeper, ScoreStore &store)
{
    // A ledger set in the configuration wins over the store's.
    if (!races.ledger)
        races.ledger = store.roomLedger();
    // The configured callback is moved into `also` before `finished` is replaced, so the new
    // callback wraps the old one. `also` is called first because the keeper then takes the game by
    // move. The keeper is held by reference and must outlive whatever holds this configuration.
    races.finished = [&keeper, also = std::move(races.finished)](race::FinishedGame game) {
        if (also)
            also(game);
        keeper.keep(std::move(game));
    };
    return races;
}

// The HTTP layer's own refusals on the service's paths name their reason
// as the service's do.
HttpReply layerRefusal(int status, std::string_view text)
{
    // Only these two statuses have a reason code here; any other is passed on as plain text with
    // its status unchanged.
    if (status == reasoncodes::statusOf(Code::methodNotAllowed))
        return reasoncodes::refusal(Code::methodNotAllowed, text);
    if (status == reasoncodes::statusOf(Code::bodyNotAccepted))
        return reasoncodes::refusal(Code::bodyNotAccepted, text);
    return HttpReply::text(status, text);
}

HttpLimits limitsOf(const ScoreServerConfig &config)
{
    // At least one worker and one socket thread: a configured 0 or a negative number becomes 1.
    // The other limits are passed on as given.
    HttpLimits limits;
    limits.workers = config.workers < 1 ? 1 : config.workers;
    limits.socketThreads = config.socketThreads < 1 ? 1 : config.socketThreads;
    limits.maxConnections = config.maxConnections;
    limits.maxPerAddress = config.maxPerAddress;
    limits.headerTimeoutSeconds = config.headerTimeoutSeconds;
    limits.connectionMemory = config.connectionMemory;
    return limits;
}

} // namespace

// Later members are built from `config`, so it must be initialised before them. The callbacks
// capture `this` and read config.clock when called, not now, which lets the body below fill in a
// default clock. No member may call the clock while it is being constructed.
ScoreServer::ScoreServer(ScoreStore &store, ScoreServerConfig given)
    : store(store), config(std::move(given)), limiter(config.rateLimit), pageLimiter(config.pageRateLimit),
      storeErrors(logError), listPages(config.listMaxAge), boardPages(config.listMaxAge, {}, config.boardPageBounds),
      pars(config.parBoards), raceGames(
                                  store, counts, [this] { return config.clock(); },
                                  [this](const ScoreEntry &entry) { boardpages::resultStored(boardPages, entry); }),
      races(handingOn(config.races, raceGames, store)),
      http(
          limitsOf(config), config.trustedProxies, &ScoreServer::routeOf,
          [this](const HttpRequest &request) { return handle(request); },
          [this](const HttpRequest &request, const HttpReply &reply, std::chrono::steady_clock::duration handling) {
              observe(request, reply, handling);
          },
          [this](const HttpRequest &request) { return quickReply(request); })
{
    if (!config.clock)
        config.clock = unixSeconds;
}

// Checks that hold for every path, run before any routing. handle() and quickReply() both use
// them, so a request refused by one is not answered by the other.
std::optional<HttpReply> ScoreServer::refusedOutright(const HttpRequest &request, const std::string &path)
{
    if (request.target.size() > maxTargetLength)
        return reasoncodes::refusal(Code::targetTooLong, "request target too long");
    if (request.headers.size() > maxHeaderCount)
        return reasoncodes::refusal(Code::tooManyHeaders, "too many header fields");
    if (requesttarget::encodesUnreserved(path))
        return reasoncodes::refusal(Code::pathDisguised, "The path must be written plainly, not percent-encoded.");
    return std::nullopt;
}

HttpReply ScoreServer::handle(const HttpRequest &request)
{
    // `path` is the target's path, without its query. The handlers that need the query read it
    // from request.target again.
    const std::string path = requesttarget::path(request.target);
    if (auto refused = refusedOutright(request, path))
        return std::move(*refused);
    if (RaceWing::serves(path))
        return races.handle(request);
    if (path == servicepaths::post)
        return noStore(post(request));
    if (path == servicepaths::list)
        return noStore(list(request));
    if (path == servicepaths::health)
        return noStore(health());
    if (path == servicepaths::metrics)
        return noStore(metricsPage(request));
    // With no release folder configured, these paths fall through to the checks below.
    if (path.starts_with(servicepaths::releasePrefix) && !config.releaseDir.empty())
        // A file's name may need percent codes of its own (a blank); the
        // folder's rules are applied to the name decoded.
        return releasefiles::serve(
            config.releaseDir,
            requesttarget::decode(std::string_view(path).substr(servicepaths::releasePrefix.size()), false),
            request.header("Range"));
    // The path's shape only says that it may be a board page; when boardPage() returns nothing,
    // the answer is the ordinary "Not found".
    if (boardpages::mayBeBoardPage(path)) {
        if (auto page = boardPage(request, path))
            return std::move(*page);
    }
    return reasoncodes::refusal(Code::notFound, "Not found.");
}

// Tells the HTTP layer how to treat a path before it is handled. The race wing decides for its own
// paths; the others get this service's wording for refusals, and possible board pages go into the
// page lane.
HttpRoute ScoreServer::routeOf(std::string_view path)
{
    if (RaceWing::serves(path))
        return RaceWing::routeOf(path);
    HttpRoute route;
    route.refuseWith = layerRefusal;
    if (boardpages::mayBeBoardPage(path))
        route.lane = HttpRoute::Lane::page;
    return route;
}

std::optional<HttpReply> ScoreServer::boardPage(const HttpRequest &request, const std::string &path)
{
    // Counted before the page is known to exist: a page unknown costs a
    // lookup too, and guessing addresses must not be free.
    if (!pageLimiter.allow(request.client, config.clock())) {
        HttpReply limited =
            reasoncodes::refusal(Code::rateLimited, "Too many pages from your address; try again in a minute.");
        limited.headers.emplace_back("Retry-After", "60");
        // A client asking from many connections at once waits on each, so
        // its refusals cost the server little of what the others need.
        limited.holdFor = config.pageRefusalHold;
        return limited;
    }
    // The par callback counts before it searches, so the metric covers each call that works a par
    // out. The callbacks capture `this` and the sources are references, so `from` is meant for
    // this one call.
    boardpages::Sources from{store, pars, boardPages,
                             [this](std::uint32_t board) {
                                 counts.parSearched();
                                 return recordproof::par(board);
                             },
                             [this](const std::string &room) { return races.keeps(room); }};
    try {
        return boardpages::serve(from, path, utcDateAt(config.clock()));
    } catch (const StoreError &error) {
        return storeUnavailable(error, "The page is not available just now; try again later.");
    }
}

HttpReply ScoreServer::post(const HttpRequest &request)
{
    using Refusal = ScoreMetrics::Refusal;
    // Comes first so that a refused client costs no parsing, no replay and no store access.
    if (!limiter.allow(request.client, config.clock())) {
        counts.refused(Refusal::rateLimited);
        HttpReply limited =
            reasoncodes::refusal(Code::rateLimited, "Too many posts from your address; try again in a minute.");
        limited.headers.emplace_back("Retry-After", "60");
        return limited;
    }
    const auto query = requesttarget::query(request.target);
    // Read once, so that the date the proof is checked against and the time given to the store
    // come from the same moment.
    const std::int64_t now = config.clock();
    auto checked = postrules::check(query);
    if (const auto *entry = std::get_if<ScoreEntry>(&checked))
        checked = recordproof::prove(query, *entry, utcDateAt(now));
    if (const auto *refusal = std::get_if<postrules::Refusal>(&checked)) {
        counts.refused(Refusal::invalid);
        return reasoncodes::refusal(refusal->code, "Score not accepted: " + refusal->reason + ".");
    }
    const ScoreEntry &entry = std::get<ScoreEntry>(checked);
    try {
        const ScoreStore::Added added = store.add(entry, now);
        // A write that went through clears the mark health() looks at.
        lastFailedWrite = 0;
        // A proved result hears where it stands on its board, on a second line.
        const auto answer = [&](std::string_view first) {
            std::string text(first);
            // Only an entry that carries a board has a standing; an unproved result gets the first
            // line alone.
            if (entry.board) {
                const BoardStanding standing = store.standing(*entry.board, entry.score);
                text += "\n" + ordinal(standing.place) + " of " + std::to_string(standing.of) + " on board "
                        + std::to_string(*entry.board);
            }
            return HttpReply::text(200, text);
        };
        switch (added) {
        case ScoreStore::Added::stored:
            // The caches are told after store.add() has returned: a page redrawn any earlier could
            // be read without the new result and then kept. The repeated case changes nothing in
            // the lists, so it leaves them alone.
            listPages.changed();
            boardpages::resultStored(boardPages, entry);
            counts.stored();
            return answer("Score recorded.");
        case ScoreStore::Added::repeated:
            counts.repeated();
            return answer("Score already recorded.");
        case ScoreStore::Added::copiedGame:
            // Not who has it: that would tell a copier whose game it was.
            counts.refused(Refusal::invalid);
            return reasoncodes::refusal(Code::gameRecorded,
                                        "Score not accepted: this game is on its board's list already.");
        case ScoreStore::Added::refusedName:
            // Leaves the switch for the refusal below it, so the function has a return even after
            // the last case.
            break;
        }
        counts.refused(Refusal::refusedName);
        return reasoncodes::refusal(Code::nameRefused, "Score not accepted: name is not accepted on this list.");
    } catch (const StoreError &error) {
        counts.refused(Refusal::unavailable);
        // Uses unixSeconds() and not config.clock, as health() does; the two must share a clock or
        // the age worked out there means nothing.
        lastFailedWrite = unixSeconds();
        return storeUnavailable(error, "The score could not be stored; try again later.");
    }
}

namespace {
// The list page's key in its cache is what the page depends on in the
// request: whether it lists proved results only.
bool listsProvedOnly(const HttpRequest &request)
{
    // Only the exact value "1" selects the proved list; "verified=true" or a bare "verified" gives
    // the full one.
    const auto query = requesttarget::query(request.target);
    const auto verified = query.find("verified");
    return verified != query.end() && verified->second == "1";
}

std::string listKey(bool provedOnly)
{
    // list() and quickReply() both take the key from here, so a page kept by one is found by the
    // other. The two lists need different keys, or one would be shown in place of the other.
    return provedOnly ? "verified" : "";
}

HttpReply listReply(std::string body)
{
    HttpReply page;
    page.contentType = "text/html; charset=utf-8";
    page.body = std::move(body);
    return page;
}
} // namespace

// Touches neither the store nor a rate limiter. It returns nothing for any other path, for a
// request that refusedOutright() would refuse and for a list page no longer fresh; those need
// handle(), which gives the refusal or redraws the page.
std::optional<HttpReply> ScoreServer::quickReply(const HttpRequest &request)
{
    const std::string path = requesttarget::path(request.target);
    if (path != servicepaths::list || refusedOutright(request, path))
        return std::nullopt;
    auto body = listPages.keptIfFresh(listKey(listsProvedOnly(request)));
    if (!body)
        return std::nullopt;
    // The same headers and content type as the page from list(), so a client can't tell which way
    // its answer came.
    return noStore(listReply(std::move(*body)));
}

HttpReply ScoreServer::list(const HttpRequest &request)
{
    const bool provedOnly = listsProvedOnly(request);
    const std::string key = listKey(provedOnly);
    try {
        // The store is read only inside the callback handed to the cache along with the key. The
        // key and the callback both follow `provedOnly`, so the page drawn always matches the key
        // it is kept under.
        return listReply(listPages.page(key, [this, provedOnly] {
            return provedOnly ? listpage::render(store.bestVerified(listpage::places), listpage::Shown::provedOnly)
                              : listpage::render(store.best(listpage::places));
        }));
    } catch (const StoreError &error) {
        return storeUnavailable(error, "The list is not available just now; try again later.");
    }
}

// The store failed a request: the error goes to the log, the client gets
// `text` and a time to come back.
HttpReply ScoreServer::storeUnavailable(const StoreError &error, const char *text)
{
    storeErrors.note(error.what());
    counts.databaseError();
    HttpReply failed = reasoncodes::refusal(Code::unavailable, text);
    failed.headers.emplace_back("Retry-After", "10");
    return failed;
}

HttpReply ScoreServer::health()
{
    // Copied once so that the zero test and the subtraction see the same value even if a post
    // changes it in between. Zero means no failed write is remembered.
    const std::int64_t failedAt = lastFailedWrite;
    // A recent failure seen by post() is reported without asking the store. Once it is older than
    // failedWriteMemorySeconds, the check below decides again.
    if (failedAt != 0 && unixSeconds() - failedAt < failedWriteMemorySeconds)
        return reasoncodes::refusal(Code::unavailable, "unavailable: results cannot be stored just now");
    try {
        store.checkWritable();
        return HttpReply::text(200, "ok");
    } catch (const StoreError &error) {
        storeErrors.note(error.what());
        counts.databaseError();
        return reasoncodes::refusal(Code::unavailable, "unavailable: results cannot be stored just now");
    }
}

// Read by the operator's monitoring only: the connection's own address
// decides, never a header a client could write.
HttpReply ScoreServer::metricsPage(const HttpRequest &request) const
{
    // `peer` is the connection's address; the rate limits and the access log use `client` instead.
    if (!config.metricsFrom.contains(std::string_view(request.peer)))
        return reasoncodes::refusal(Code::metricsRefused, "Metrics are not served to your address.");
    HttpReply page;
    page.contentType = metrics::Registry::contentType;
    page.body = registry.render();
    return page;
}

void ScoreServer::observe(const HttpRequest &request, const HttpReply &reply,
                          std::chrono::steady_clock::duration handling)
{
    // The whole target goes in, since ScoreMetrics::routeOf() cuts the query off itself. The
    // duration is converted to seconds, the unit in the histogram's name.
    counts.answered(ScoreMetrics::routeOf(request.target), reply.status,
                    std::chrono::duration<double>(handling).count());
    // Stands before the early return so that noted store errors are flushed even when no access
    // log is configured.
    storeErrors.flush();
    if (!config.accessLog)
        return;
    // A HEAD reply carries no body.
    const std::uint64_t bytes = request.method == "HEAD" ? 0 : reply.bodyBytes();
    config.accessLog->write({request.client, request.method, request.target, request.version, reply.status,
                             static_cast<std::size_t>(bytes), std::time(nullptr)});
}

int ScoreServer::bind(const std::string &host, int port)
{
    return http.bind(host, port);
}

bool ScoreServer::run()
{
    return http.run();
}

void ScoreServer::stop()
{
    http.stop();
}
