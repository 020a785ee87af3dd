#pragma once
// Handlers that end with their owners. HandlerList::add gives back a
// Subscription; the handler stays on the list exactly as long as that token
// lives (or until end()). Either may be destroyed first: a token that outlives
// its list ends nothing. Handlers may end subscriptions, their own included,
// while the list calls them; one ended during a call is not called after.
// Not thread-safe: a list and its tokens belong to one thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

// What a Subscription ends a handler on.
class HandlerRegistry {
public:
    virtual ~HandlerRegistry() = default;
    virtual void remove(std::uint64_t id) = 0;
};

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<HandlerRegistry> list, std::uint64_t handler) : registry(std::move(list)), id(handler) {}
    Subscription(Subscription &&other) noexcept : registry(std::move(other.registry)), id(other.id) {}
    Subscription &operator=(Subscription &&other) noexcept;
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;
    ~Subscription() { end(); }

    // Takes the handler off its list now; does nothing a second time.
    void end();
    bool active() const { return !registry.expired(); }

private:
    std::weak_ptr<HandlerRegistry> registry;
    std::uint64_t id = 0;
};

template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;

    HandlerList() = default;
    HandlerList(const HandlerList &) = delete;
    HandlerList &operator=(const HandlerList &) = delete;

    Subscription add(Handler handler)
    {
        const std::uint64_t id = handlers->next++;
        handlers->byId.emplace(id, std::make_shared<const Handler>(std::move(handler)));
        return Subscription(handlers, id);
    }

    // Calls every handler, in the order they were added.
    void call(const Args &...args) const
    {
        const auto snapshot = handlers->byId; // handlers may add or end subscriptions meanwhile
        for (const auto &[id, handler] : snapshot)
            if (handlers->byId.contains(id))
                (*handler)(args...);
    }

    std::size_t size() const { return handlers->byId.size(); }

private:
    struct Registry final : HandlerRegistry {
        std::map<std::uint64_t, std::shared_ptr<const Handler>> byId;
        std::uint64_t next = 1;
        void remove(std::uint64_t id) override { byId.erase(id); }
    };

    std::shared_ptr<Registry> handlers = std::make_shared<Registry>();
};
