#pragma once
// The process's one libcurl multi handle. Transfers run while the main loop polls them, once per pass;
// their callbacks run inside that poll, on the main thread. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "LoadOutcome.h"
#include "rt/MainLoop.h"
#include "rt/URLLoader.h"

typedef void CURLM;

namespace rt {

class HttpClient {
public:
    using TransferId = std::uint64_t;

    struct Callbacks {
        std::function<void(std::uint64_t loaded, std::uint64_t total)> progress;
        std::function<void(LoadOutcome outcome)> done;
    };

    static HttpClient& instance();

    TransferId start(const URLRequest& request, const HttpLimits& limits, Callbacks callbacks);
    // The transfer stops at once; its callbacks are never called again.
    void cancel(TransferId id);

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct Transfer;

    HttpClient();
    ~HttpClient();

    void poll();
    Transfer* find(TransferId id);
    std::unique_ptr<Transfer> take(TransferId id);
    void stopPollingWhenIdle();

    CURLM* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    TransferId nextId_ = 1;
    MainLoop::PollerId poller_ = 0;
};

}  // namespace rt
