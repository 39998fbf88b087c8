/*
 * Runs HTTP transfers through libcurl's multi interface on the main loop. start() sets up a
 * transfer and registers poll() as a poller; each poll() moves the transfers along, reports
 * progress, then hands finished ones to their done callback. Callbacks may start or cancel
 * transfers, so poll() collects ids first and looks each one up again before using it. Polling
 * stops when no transfer is left.
 */
#include "HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

namespace rt {

// Curl holds raw pointers to this object, its error buffer and its header list, so it must stay at
// one address until its handle is out of the multi handle and cleaned up.
struct HttpClient::Transfer {
    TransferId id;
    Callbacks callbacks;
    std::size_t maxBodyBytes;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    Bytes body;
    bool overCap = false;
    std::uint64_t reportedBytes = 0;
    char error[CURL_ERROR_SIZE] = "";

    ~Transfer() {
        // The handle goes first, because it still refers to the header list.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        std::size_t bytes = size * count;
        // Refuses the whole chunk that would pass the cap: with a cap of 100 and 90 bytes held, 10
        // more are accepted and 20 are not.
        if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
            transfer->overCap = true;
            return 0;  // ends the transfer with CURLE_WRITE_ERROR
        }
        transfer->body.insert(transfer->body.end(), data, data + bytes);
        return bytes;
    }

    // Curl reports -1 for an unknown length, which becomes 0 here, so 0 means unknown or empty.
    std::uint64_t expectedBytes() const {
        curl_off_t length = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length > 0 ? static_cast<std::uint64_t>(length) : 0;
    }

    int status() const {
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }

    LoadOutcome outcome(CURLcode result) {
        LoadOutcome outcome{status(), {}, {}};
        // Tested first, because a refusal by receive() reaches this point only as a general write
        // error.
        if (overCap || result == CURLE_FILESIZE_EXCEEDED) {
            outcome.failure = "body over the cap of " + std::to_string(maxBodyBytes) + " bytes";
        } else if (result != CURLE_OK) {
            outcome.failure = std::string(curl_easy_strerror(result)) + (error[0] ? std::string(": ") + error : "");
        } else if (outcome.status < 200 || outcome.status > 299) {
            outcome.failure = "HTTP status " + std::to_string(outcome.status);
        } else {
            // The body is moved out, so this gives it only once; failures leave the outcome's body
            // empty.
            outcome.body = std::move(body);
        }
        return outcome;
    }
};

namespace {

void configure(CURL* easy, const URLRequest& request, const HttpLimits& limits, curl_slist*& headers) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(URLLoader::kMaxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeoutMs));
    // Lets curl give up early when the announced length is over the cap; receive() counts the
    // bytes that really arrive, after decoding.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    // Keeps curl from using signals for its timeouts, which would not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "zorbinth/" ZORBINTH_VERSION);
    // No "Expect: 100-continue" round trip before a body.
    headers = curl_slist_append(headers, "Expect:");
    for (const auto& header : request.requestHeaders) {
        // Curl copies the text, so a temporary string will do.
        headers = curl_slist_append(headers, (header.name + ": " + header.value).c_str());
    }
    if (request.method == URLRequestMethod::GET) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
        // The size has to be set before COPYPOSTFIELDS, which copies that many bytes; without it
        // curl would stop at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.data.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.data.c_str());
        // Other methods, such as PUT, are sent the way a POST is, with only the verb changed.
        if (request.method != URLRequestMethod::POST) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // Curl does not copy the list, so the transfer keeps it and frees it in its destructor.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
}

}  // namespace

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Handles leave the multi handle before they are cleaned up, and global cleanup comes last.
    for (auto& transfer : transfers_) curl_multi_remove_handle(multi_, transfer->easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

HttpClient::TransferId HttpClient::start(const URLRequest& request, const HttpLimits& limits, Callbacks callbacks) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->maxBodyBytes = limits.maxBodyBytes;
    transfer->callbacks = std::move(callbacks);
    configure(transfer->easy, request, limits, transfer->headers);
    curl_easy_setopt(transfer->easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(transfer->easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(transfer->easy, CURLOPT_ERRORBUFFER, transfer->error);
    // Lets poll() get from a finished curl handle back to its Transfer.
    curl_easy_setopt(transfer->easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(multi_, transfer->easy);
    if (transfers_.empty()) {
        // When a done callback starts a transfer after the last one was taken, the old poller is
        // still registered; without this removal poll() would run twice per pass.
        MainLoop::instance().removePoller(poller_);
        poller_ = MainLoop::instance().addPoller([this] { poll(); });
    }
    transfers_.push_back(std::move(transfer));
    return transfers_.back()->id;
}

void HttpClient::cancel(TransferId id) {
    // The transfer is freed here and none of its callbacks run; an unknown id does nothing.
    if (auto transfer = take(id)) stopPollingWhenIdle();
}

HttpClient::Transfer* HttpClient::find(TransferId id) {
    auto found = std::find_if(transfers_.begin(), transfers_.end(), [id](const auto& t) { return t->id == id; });
    return found == transfers_.end() ? nullptr : found->get();
}

// Passes ownership to the caller, and detaches the handle from curl first so that it can be
// destroyed at any time afterwards.
std::unique_ptr<HttpClient::Transfer> HttpClient::take(TransferId id) {
    auto found = std::find_if(transfers_.begin(), transfers_.end(), [id](const auto& t) { return t->id == id; });
    if (found == transfers_.end()) return nullptr;
    auto transfer = std::move(*found);
    transfers_.erase(found);
    curl_multi_remove_handle(multi_, transfer->easy);
    return transfer;
}

void HttpClient::stopPollingWhenIdle() {
    if (!transfers_.empty()) return;
    MainLoop::instance().removePoller(poller_);
    poller_ = 0;
}

void HttpClient::poll() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    // Gather first: the callbacks may cancel and start transfers.
    struct Finished {
        TransferId id;
        CURLcode result;
    };
    std::vector<Finished> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Copied out, because curl's message does not outlive the removal of its handle.
        finished.push_back({transfer->id, message->data.result});
    }
    std::vector<TransferId> progressed;
    for (const auto& transfer : transfers_) {
        if (transfer->body.size() != transfer->reportedBytes) progressed.push_back(transfer->id);
    }
    for (TransferId id : progressed) {
        if (Transfer* transfer = find(id)) {
            transfer->reportedBytes = transfer->body.size();
            // A copy: the listener may close the load, which frees the transfer and its callbacks.
            auto progress = transfer->callbacks.progress;
            progress(transfer->reportedBytes, transfer->expectedBytes());
        }
    }
    // Runs after the progress reports, so the last bytes are reported before done. If A and B
    // finish in one pass and A's callback cancels B, take() returns null for B and its done is not
    // called.
    for (const auto& [id, result] : finished) {
        if (auto transfer = take(id)) transfer->callbacks.done(transfer->outcome(result));
    }
    // Checked after the callbacks, since one of them may have started a transfer that still needs
    // polling.
    stopPollingWhenIdle();
}

}  // namespace rt
