#pragma once
// A fixed set of threads that run queued tasks in arrival order. The HTTP
// layer hands each request to it, so that a store call that waits never
// holds up the thread that reads and writes the sockets.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TaskPool {
public:
    explicit TaskPool(int threads);
    // Runs what is queued, then ends the threads.
    ~TaskPool();
    TaskPool(const TaskPool &) = delete;
    TaskPool &operator=(const TaskPool &) = delete;

    void post(std::function<void()> task);
    // Waits until nothing is queued or running.
    void drain();

private:
    void work();

    std::mutex lock;
    std::condition_variable queued;
    std::condition_variable idle;
    std::deque<std::function<void()>> tasks;
    std::size_t running = 0;
    bool ending = false;
    std::vector<std::thread> threads;
};
