#pragma once
// A fixed set of threads that run queued tasks, in two lanes. The HTTP
// layer hands each request to it, so that a store call that waits never
// holds up the thread that reads and writes the sockets.
//
// Tasks of the first lane are taken ahead of any waiting in the bulk lane,
// each lane in arrival order, and bulk tasks run on at most `bulkThreads`
// threads at once: however many of them wait, and however long each takes,
// the other threads stay free for the first lane.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TaskPool {
public:
    // `bulkThreads` is raised to 1 and lowered to `threads` where it is
    // past either.
    TaskPool(int threads, int bulkThreads);
    // Runs what is queued, then ends the threads.
    ~TaskPool();
    TaskPool(const TaskPool &) = delete;
    TaskPool &operator=(const TaskPool &) = delete;

    void post(std::function<void()> task);
    void postBulk(std::function<void()> task);
    // Waits until nothing is queued or running.
    void drain();

private:
    void work();
    bool mayTake() const;

    std::mutex lock;
    std::condition_variable queued;
    std::condition_variable idle;
    std::deque<std::function<void()>> first;
    std::deque<std::function<void()>> bulk;
    std::size_t running = 0;
    std::size_t bulkRunning = 0;
    std::size_t bulkThreads = 1;
    bool ending = false;
    std::vector<std::thread> threads;
};
