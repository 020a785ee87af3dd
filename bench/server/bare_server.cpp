// A ceiling for the score server's benchmark: a bare cpp-httplib server
// with a pool of workers, as the score server was built before it moved to
// libmicrohttpd, answering every GET with a fixed short text and storing
// nothing.
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PORT WORKERS\n", argv[0]);
        return 2;
    }
    const int port = std::stoi(argv[1]);
    const std::size_t workers = std::stoul(argv[2]);
    httplib::Server http;
    http.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    http.set_payload_max_length(4096);
    http.set_read_timeout(5, 0);
    http.set_write_timeout(5, 0);
    http.set_keep_alive_timeout(5);
    http.set_keep_alive_max_count(100);
    http.set_tcp_nodelay(true);
    http.Get(".*", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("Score recorded.\n", "text/plain; charset=utf-8");
    });
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stop, &signal);
        while (!http.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http.stop();
    });
    const bool ok = http.listen("127.0.0.1", port);
    stopper.join();
    return ok ? 0 : 1;
}
