#pragma once
// The targets of the race routes (docs/formats/race.md, "Requests at a
// glance"), read from a request's path: which route, and the room it names.
// The HTTP layer asks what each takes before any handler runs.

#include "HttpRoute.h"

#include <string>
#include <string_view>

namespace racepaths {

inline constexpr std::string_view prefix = "/race";
inline constexpr std::string_view script = "/race/page.js";
inline constexpr std::string_view style = "/race/page.css";

enum class Route {
    open,    // POST /race
    join,    // POST /race/NAME/join
    ready,   // POST /race/NAME/ready
    start,   // POST /race/NAME/start
    turn,    // POST /race/NAME/turn
    leave,   // POST /race/NAME/leave
    rematch, // POST /race/NAME/rematch
    state,   // GET /race/NAME/state
    events,  // GET /race/NAME/events
    page,    // GET /race/NAME
    script,  // GET /race/page.js
    style,   // GET /race/page.css
    unknown, // any other path under /race
};

struct Target {
    Route route = Route::unknown;
    std::string room; // as the path gives it, not yet read as a name
};

// Whether the path is the races': "/race" or anything under "/race/".
bool underRace(std::string_view path);
// The route and room of a path under /race.
Target read(std::string_view path);
// Whether the route changes a room, so takes POST and a form.
bool takesPost(Route route);
// Whether the route acts on one room by name.
bool namesRoom(Route route);

// What the path takes, with refusals in the races' JSON; `refuse` words
// the HTTP layer's own 405 and 413.
HttpRoute routeOf(std::string_view path, HttpRoute::Refusal refuse);

} // namespace racepaths
