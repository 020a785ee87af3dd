#pragma once
// The HTTP layer alone (HttpDaemon) on a free loopback port, run on a
// thread of the test, with the routes and handler a test gives it.

#include "HttpDaemon.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackDaemon {
public:
    // `host` is the address listened on: "::" takes IPv6 and IPv4 alike.
    LoopbackDaemon(HttpDaemon::Router router, HttpDaemon::Handler handler, HttpLimits limits = HttpLimits{},
                   HttpDaemon::Observer observer = {}, const std::string &host = "127.0.0.1",
                   HttpDaemon::Quick quick = {});
    ~LoopbackDaemon();
    LoopbackDaemon(const LoopbackDaemon &) = delete;
    LoopbackDaemon &operator=(const LoopbackDaemon &) = delete;

    int port() const { return boundPort; }
    // Stops the daemon and waits until run() has returned.
    void stop();

private:
    HttpDaemon daemon;
    int boundPort = -1;
    std::thread serving;
};

// The streams a handler made, handed to the test as they come.
class StreamCatcher {
public:
    void add(std::shared_ptr<HttpStream> stream);
    // The `index`-th stream made (from 0); null when none comes in time.
    std::shared_ptr<HttpStream> wait(std::size_t index);

private:
    std::mutex lock;
    std::condition_variable added;
    std::vector<std::shared_ptr<HttpStream>> streams;
};
