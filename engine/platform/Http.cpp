/*
 * Runs GET requests on one curl multi handle, driven entirely by polling. Get prepares a Transfer
 * and adds it to the active list; Poll lets curl advance, moves completed transfers to the
 * finished queue and then calls their callbacks. A request that cannot start goes into the same
 * queue, so its callback also waits for Poll. The shared state has no locking, so all calls belong
 * on one thread.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// curl keeps raw pointers to this object and to its error buffer, so its address must not change
// while the transfer runs. That is why the active list holds unique_ptr: growing the vector moves
// only the pointers.
struct Transfer {
    CURL* easy = nullptr;
    std::function<void(const HttpResult&)> done;
    HttpResult result;
    size_t maxBodyBytes = 0;
    // Set by OnBody, so that Complete can tell the size cap from other write errors.
    bool overflow = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

struct Finished {
    std::function<void(const HttpResult&)> done;
    HttpResult result;
};

struct State {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> active;
    std::deque<Finished> finished;  // reported by curl, waiting for their `done`

    // Each easy handle leaves the multi handle before it is cleaned up, the order curl requires.
    // The multi handle itself survives, so later requests can reuse it.
    void DropActive() {
        for (const auto& t : active) {
            curl_multi_remove_handle(multi, t->easy);
            curl_easy_cleanup(t->easy);
        }
        active.clear();
    }
    ~State() {
        DropActive();
        if (multi) curl_multi_cleanup(multi);
    }
};

State& S() {
    static State state;
    return state;
}

// Get calls this before curl_easy_init, so global initialisation comes first. The result may be
// null, and then the next call tries again.
CURLM* Multi() {
    State& s = S();
    if (!s.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl_multi_init();
    }
    return s.multi;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The body never exceeds the cap, so the subtraction cannot wrap. With a cap of 10 and 8 bytes
    // held, 2 more fit exactly, while 3 are refused.
    if (bytes > t->maxBodyBytes - t->result.body.size()) {
        t->overflow = true;
        return 0;  // curl aborts the transfer
    }
    t->result.body.append(data, bytes);
    return bytes;
}

// Rounds down to whole milliseconds but never below 1, because curl reads 0 as its default or as
// no limit: 2.5 gives 2500, 0.0004 gives 1.
long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

// The chain stops at the first option curl rejects, and Get then reports a failed start. The size
// option lets curl refuse a body whose length is announced; OnBody enforces the cap on the bytes
// that really arrive.
bool Configure(Transfer& t, const std::string& url, const HttpOptions& options) {
    CURL* e = t.easy;
    // file:// serves the shipped default configuration; a server may not redirect us to it.
    return curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file") == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds)) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(options.totalTimeoutSeconds)) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes)) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;
}

void Fail(std::function<void(const HttpResult&)> done, const std::string& why) {
    S().finished.push_back({std::move(done), HttpResult{"", true, 0, why}});
}

// Must run while the easy handle still exists, since it asks curl for the status. A curl error
// drops the partial body; an HTTP error such as 404 arrives with CURLE_OK and keeps its body.
void Complete(Transfer& t, CURLcode code) {
    HttpResult& r = t.result;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (code != CURLE_OK) {
        r.isError = true;
        r.body.clear();
        if (t.overflow || code == CURLE_FILESIZE_EXCEEDED) {
            r.error = Str("body larger than ", t.maxBodyBytes, " bytes");
        } else {
            // The buffer starts zeroed, so an empty one means curl left no detail and the generic
            // text is used.
            r.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
        }
    } else if (r.status >= 400) {
        r.isError = true;
        r.error = Str("HTTP status ", r.status);
    }
}

// Moves every transfer that curl reports as done to the finished queue.
void CollectFinished(State& s) {
    int waiting = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &waiting)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        // Copied out now because curl_multi_remove_handle invalidates the message.
        const CURLcode code = msg->data.result;
        const auto it = std::find_if(s.active.begin(), s.active.end(), [&](const auto& t) { return t->easy == easy; });
        if (it == s.active.end()) continue;
        Transfer& t = **it;
        Complete(t, code);
        curl_multi_remove_handle(s.multi, easy);
        curl_easy_cleanup(easy);
        // The callback and the result are moved out before the erase destroys their Transfer.
        s.finished.push_back({std::move(t.done), std::move(t.result)});
        s.active.erase(it);
    }
}

}  // namespace

void Http::Get(const std::string& url, std::function<void(const HttpResult&)> done, HttpOptions options) {
    State& s = S();
    CURLM* multi = Multi();
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    t->maxBodyBytes = options.maxBodyBytes;
    t->easy = curl_easy_init();
    if (!multi || !t->easy) {
        // The easy handle may exist even though the multi handle does not.
        if (t->easy) curl_easy_cleanup(t->easy);
        Fail(std::move(t->done), "could not start a transfer");
        return;
    }
    // On either failure the handle was not added to the multi handle, so cleaning it up is enough.
    if (!Configure(*t, url, options) || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
        curl_easy_cleanup(t->easy);
        Fail(std::move(t->done), "could not start a transfer");
        return;
    }
    s.active.push_back(std::move(t));
}

void Http::Poll() {
    State& s = S();
    if (!s.active.empty()) {
        int running = 0;
        // Does the work that is ready and returns without waiting for the network.
        const CURLMcode code = curl_multi_perform(s.multi, &running);
        if (code != CURLM_OK) LogWarning("Http: transfers stalled: ", curl_multi_strerror(code));
        CollectFinished(s);
    }
    // Only what finished before this call: a `done` that starts or cancels transfers is safe.
    for (size_t n = s.finished.size(); n > 0 && !s.finished.empty(); --n) {
        // Taken off the queue before the call, so a callback that runs CancelAll cannot destroy
        // the entry in use. The loop's empty check covers the queue that CancelAll leaves behind.
        Finished f = std::move(s.finished.front());
        s.finished.pop_front();
        if (f.done) f.done(f.result);
    }
}

// Inside a callback, the request being reported is no longer counted.
size_t Http::Pending() {
    const State& s = S();
    return s.active.size() + s.finished.size();
}

void Http::CancelAll() {
    State& s = S();
    s.DropActive();
    s.finished.clear();
}

}  // namespace engine
