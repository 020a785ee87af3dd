#include "RacePaths.h"

#include "RaceBounds.h"

#include <array>
#include <utility>

namespace racepaths {

namespace {

constexpr std::array<std::pair<std::string_view, Route>, 8> actions{{
    {"join", Route::join},
    {"ready", Route::ready},
    {"start", Route::start},
    {"turn", Route::turn},
    {"leave", Route::leave},
    {"rematch", Route::rematch},
    {"state", Route::state},
    {"events", Route::events},
}};

} // namespace

bool underRace(std::string_view path)
{
    return path == prefix || (path.starts_with(prefix) && path.size() > prefix.size() && path[prefix.size()] == '/');
}

Target read(std::string_view path)
{
    if (path == prefix)
        return {Route::open, {}};
    if (path == script)
        return {Route::script, {}};
    if (path == style)
        return {Route::style, {}};
    if (!underRace(path))
        return {};
    const std::string_view rest = path.substr(prefix.size() + 1);
    const auto slash = rest.find('/');
    const std::string_view room = rest.substr(0, slash);
    if (room.empty())
        return {};
    if (slash == std::string_view::npos)
        return {Route::page, std::string(room)};
    const std::string_view action = rest.substr(slash + 1);
    for (const auto &[word, route] : actions)
        if (action == word)
            return {route, std::string(room)};
    return {};
}

bool takesPost(Route route)
{
    switch (route) {
    case Route::open:
    case Route::join:
    case Route::ready:
    case Route::start:
    case Route::turn:
    case Route::leave:
    case Route::rematch:
        return true;
    default:
        return false;
    }
}

bool namesRoom(Route route)
{
    return route != Route::open && route != Route::script && route != Route::style && route != Route::unknown;
}

HttpRoute routeOf(std::string_view path, HttpRoute::Refusal refuse)
{
    const Route route = read(path).route;
    HttpRoute taken;
    taken.refuseWith = refuse;
    taken.maxBody = race::maxBodyBytes;
    if (route == Route::unknown) {
        // Answered 404 whatever the method, by the wing itself.
        taken.takesPost = true;
    } else if (takesPost(route)) {
        taken.takesGet = false;
        taken.takesPost = true;
    }
    return taken;
}

} // namespace racepaths
