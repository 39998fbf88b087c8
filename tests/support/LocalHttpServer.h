#pragma once
// An HTTP server on 127.0.0.1, on a free port, inside the test process: the stand-in for the servers
// the game talks to. Routes are added before it listens; it stops when destroyed.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

class LocalHttpServer {
public:
    explicit LocalHttpServer(const std::function<void(httplib::Server&)>& addRoutes);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(std::string_view path) const;

    // For slow routes: waits for the duration, or less when the server is stopping (then false), so that
    // a test never waits on a handler that sleeps past its end.
    bool pause(std::chrono::milliseconds duration);

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread listener_;
    std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
};
