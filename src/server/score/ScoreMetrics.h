#pragma once
// What the score service counts, by name, for /metrics. The HTTP layer
// reports each answered request here; the names and labels are part of the
// service's documented interface, so they live in this one place.

#include "Metrics.h"

#include <array>

class ScoreMetrics {
public:
    // The kinds of request, the `route` label.
    enum class Route { post, list, health, metrics, release, board, race, other };
    // Why a post was not stored, the `reason` label.
    enum class Refusal { invalid, refusedName, rateLimited, unavailable };
    // What became of a racer's whole game handed on for its board, the
    // `result` label of quarnelsolo_race_games_total.
    enum class RaceGame { stored, repeated, refusedName, failed };

    explicit ScoreMetrics(metrics::Registry &registry);

    // One answered request: its kind, its status and how long it took.
    void answered(Route route, int status, double seconds);
    void stored() { storedPosts.add(); }
    void repeated() { repeatedPosts.add(); }
    void refused(Refusal why) { refusals[static_cast<std::size_t>(why)]->add(); }
    void databaseError() { databaseErrors.add(); }
    void raceGame(RaceGame what) { raceGames[static_cast<std::size_t>(what)]->add(); }
    // A board's par worked out from scratch, ten best-word searches.
    void parSearched() { parSearches.add(); }

    // The route a request target falls under.
    static Route routeOf(std::string_view path);

private:
    static constexpr std::size_t routeCount = 8;
    static constexpr std::size_t refusalCount = 4;
    static constexpr std::size_t raceGameCount = 4;
    std::array<metrics::Counter *, routeCount> requests{};
    std::array<metrics::Histogram *, routeCount> latency{};
    std::array<metrics::Counter *, refusalCount> refusals{};
    std::array<metrics::Counter *, raceGameCount> raceGames{};
    metrics::Counter &storedPosts;
    metrics::Counter &repeatedPosts;
    metrics::Counter &databaseErrors;
    metrics::Counter &rateLimited;
    metrics::Counter &parSearches;
};
