/*
 * Takes a handler off its list when its token ends or is given another handler to hold.
 */
#include "Subscription.h"

Subscription &Subscription::operator=(Subscription &&other) noexcept
{
    if (this != &other) {
        // Otherwise the handler held until now would stay listed with no token to end it.
        end();
        registry = std::move(other.registry);
        id = other.id;
    }
    return *this;
}

void Subscription::end()
{
    if (const auto list = registry.lock())
        list->remove(id);
    registry.reset();
}
