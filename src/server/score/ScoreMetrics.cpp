/*
 * Registers the service's counters and histograms once, at construction, and keeps references and
 * pointers to them, so that counting later needs no lookup by name. The registry must therefore
 * outlive this object. Counts split by label sit in arrays indexed by the enum's value, and
 * routeOf() supplies the route that answered() counts under.
 */
#include "ScoreMetrics.h"

#include "BoardPages.h"
#include "RaceWing.h"
#include "ServicePaths.h"

namespace {
// These three arrays are read by position: each must keep the order and the length of its enum in
// the header (Route, Refusal, RaceGame). A name out of place would count under the wrong label,
// and a new enum value needs its name here and its count raised there.
constexpr const char *routeNames[] = {"post", "list", "health", "metrics", "release", "board", "race", "other"};
constexpr const char *refusalNames[] = {"invalid", "refused_name", "rate_limited", "unavailable"};
constexpr const char *raceGameNames[] = {"stored", "repeated", "refused_name", "failed"};
} // namespace

ScoreMetrics::ScoreMetrics(metrics::Registry &registry)
    : storedPosts(registry.counter("quarnelsolo_posts_accepted_total", "Score posts answered as recorded.",
                                   {{"result", "stored"}})),
      repeatedPosts(registry.counter("quarnelsolo_posts_accepted_total", "Score posts answered as recorded.",
                                     {{"result", "repeated"}})),
      databaseErrors(registry.counter("quarnelsolo_database_errors_total",
                                      "Database calls that failed (posts, list pages, health checks, race games).")),
      rateLimited(registry.counter("quarnelsolo_rate_limited_total", "Requests answered 429 by the rate limit.")),
      parSearches(registry.counter("quarnelsolo_par_searches_total",
                                   "Boards' pars worked out from scratch for their pages (ten best-word searches)."))
{
    // Each pass registers the same metric name with another label value, giving one series per
    // reason; the loops below do likewise.
    for (std::size_t i = 0; i < refusalCount; ++i)
        refusals[i] = &registry.counter("quarnelsolo_posts_refused_total", "Score posts not stored, by reason.",
                                        {{"reason", refusalNames[i]}});
    for (std::size_t i = 0; i < raceGameCount; ++i)
        raceGames[i] =
            &registry.counter("quarnelsolo_race_games_total",
                              "Racers' whole games handed on for their boards' pages, by what became of them.",
                              {{"result", raceGameNames[i]}});
    for (std::size_t i = 0; i < routeCount; ++i)
        requests[i] =
            &registry.counter("quarnelsolo_requests_total", "Requests answered, by route.", {{"route", routeNames[i]}});
    for (std::size_t i = 0; i < routeCount; ++i)
        latency[i] =
            &registry.histogram("quarnelsolo_request_duration_seconds",
                                "Time from a request's arrival to its answer, by route.", {{"route", routeNames[i]}});
}

void ScoreMetrics::answered(Route route, int status, double seconds)
{
    const auto index = static_cast<std::size_t>(route);
    requests[index]->add();
    latency[index]->observe(seconds);
    // Counted by status alone, so a 429 on any route adds here, besides its route's own count.
    if (status == 429)
        rateLimited.add();
}

ScoreMetrics::Route ScoreMetrics::routeOf(std::string_view path)
{
    // Accepts a full request target: "/x?a=1" is judged as "/x". Without a "?" the position is
    // npos and substr() keeps everything.
    const std::size_t query = path.find('?');
    path = path.substr(0, query);
    if (path == servicepaths::post)
        return Route::post;
    if (path == servicepaths::list)
        return Route::list;
    if (path == servicepaths::health)
        return Route::health;
    if (path == servicepaths::metrics)
        return Route::metrics;
    if (path.starts_with(servicepaths::releasePrefix))
        return Route::release;
    if (boardpages::mayBeBoardPage(path))
        return Route::board;
    if (RaceWing::serves(path))
        return Route::race;
    return Route::other;
}
