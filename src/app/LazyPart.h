#pragma once
// A part of the game that a start does not need (a window shown from a menu,
// a controller that acts on a later event), made when first needed rather
// than while the windows are built. Its maker runs at the first get().

#include <QObject>
#include <functional>
#include <memory>
#include <utility>

template <class T>
class LazyPart {
public:
    using Maker = std::function<std::unique_ptr<T>()>;

    LazyPart() = default;
    explicit LazyPart(Maker maker) : maker(std::move(maker)) {}

    T &get()
    {
        if (!part)
            part = maker();
        return *part;
    }
    bool built() const { return part != nullptr; }
    void reset() { part.reset(); }

private:
    Maker maker;
    std::unique_ptr<T> part;
};

// Makes `part` at the first `signal` of `sender` and hands that one signal to
// it through `first`: a part that connects itself to the signal while being
// made misses the emission under way (Qt calls only the connections that
// existed when it began), and takes every later one through its own
// connection. `context` ends the watch when it is destroyed.
template <class T, class Sender, class Signal, class First>
void makeOnFirst(LazyPart<T> &part, Sender *sender, Signal signal, QObject *context, First first)
{
    QObject::connect(sender, signal, context, [&part, first] {
        if (!part.built())
            first(part.get());
    });
}
