#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
// A file is read this much per Poll, so even a big one never holds a frame for long.
constexpr size_t kFileSlice = 64 * 1024;

struct Transfer {
    CURL* easy = nullptr;
    std::string url;
    HttpOptions options;
    long redirectsLeft = kMaxRedirects;
    std::function<void(const HttpResult&)> done;
    HttpResult result;
    bool overflow = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// A file address, read by us rather than by curl: curl would open a FIFO or a device and wait in
// its read on the main thread. Only a regular file is read, opened without waiting.
struct FileRead {
    int fd = -1;
    size_t maxBodyBytes = 0;
    std::function<void(const HttpResult&)> done;
    HttpResult result;
    ~FileRead() {
        if (fd >= 0) ::close(fd);
    }
};

struct Finished {
    std::function<void(const HttpResult&)> done;
    HttpResult result;
};

struct State {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> active;
    std::vector<std::unique_ptr<FileRead>> files;
    std::deque<Finished> finished;  // reported by curl, waiting for their `done`

    void DropActive() {
        for (const auto& t : active) {
            curl_multi_remove_handle(multi, t->easy);
            curl_easy_cleanup(t->easy);
        }
        active.clear();
        files.clear();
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
    if (bytes > t->options.maxBodyBytes - t->result.body.size()) {
        t->overflow = true;
        return 0;  // curl aborts the transfer
    }
    t->result.body.append(data, bytes);
    return bytes;
}

// Rounds down to whole milliseconds but never below 1, because curl reads 0 as its default or as
// no limit: 2.5 gives 2500, 0.0004 gives 1.
long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

bool Configure(Transfer& t) {
    CURL* e = t.easy;
    // Redirects are followed by hand (FollowRedirect), never by curl, and never into a file.
    return curl_easy_setopt(e, CURLOPT_URL, t.url.c_str()) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(t.options.connectTimeoutSeconds)) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(t.options.totalTimeoutSeconds)) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.options.maxBodyBytes)) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer) == CURLE_OK &&
           curl_easy_setopt(e, CURLOPT_PRIVATE, &t) == CURLE_OK;
}

// The parts of an address as curl reads it (lower-case scheme, decoded path); false when it is no address.
struct UrlParts {
    std::string scheme, host, path;
};
bool ReadUrl(const std::string& url, UrlParts& parts) {
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    for (auto [part, out, flags] : {std::tuple{CURLUPART_SCHEME, &parts.scheme, 0u},
                                    std::tuple{CURLUPART_HOST, &parts.host, 0u},
                                    std::tuple{CURLUPART_PATH, &parts.path, static_cast<unsigned>(CURLU_URLDECODE)}}) {
        char* text = nullptr;
        if (ok && curl_url_get(u, part, &text, flags) == CURLUE_OK) *out = text;
        curl_free(text);
    }
    curl_url_cleanup(u);
    std::transform(parts.host.begin(), parts.host.end(), parts.host.begin(), [](unsigned char c) { return std::tolower(c); });
    return ok;
}

void Fail(std::function<void(const HttpResult&)> done, const std::string& why) {
    S().finished.push_back({std::move(done), HttpResult{"", true, 0, why}});
}

void Complete(Transfer& t, CURLcode code) {
    HttpResult& r = t.result;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (code != CURLE_OK) {
        r.isError = true;
        r.body.clear();
        if (t.overflow || code == CURLE_FILESIZE_EXCEEDED) {
            r.error = Str("body larger than ", t.options.maxBodyBytes, " bytes");
        } else {
            r.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
        }
    } else if (r.status >= 400) {
        r.isError = true;
        r.error = Str("HTTP status ", r.status);
    }
}

void Start(State& s, std::unique_ptr<Transfer> t);

// A redirect is followed to the same host only, and never from https down to http: whoever
// answers for the host must not send the game's request to another one, nor out of TLS. Answers
// true when the transfer went on to the new address.
bool FollowRedirect(State& s, Transfer& t) {
    if (t.result.isError || t.result.status < 300 || t.result.status >= 400) return false;
    const char* location = nullptr;
    if (curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location) return false;
    UrlParts from, to;
    std::string refused;
    if (!ReadUrl(t.url, from) || !ReadUrl(location, to) || (to.scheme != "http" && to.scheme != "https"))
        refused = "a redirect to an address that is not http or https";
    else if (to.host != from.host)
        refused = "a redirect to another host";
    else if (from.scheme == "https" && to.scheme == "http")
        refused = "a redirect from https to http";
    else if (t.redirectsLeft <= 0)
        refused = "too many redirects";
    if (!refused.empty()) {
        t.result = HttpResult{"", true, t.result.status, Str(refused, " (", location, ") was not followed")};
        return false;
    }
    auto next = std::make_unique<Transfer>();
    next->url = location;
    next->options = t.options;
    next->redirectsLeft = t.redirectsLeft - 1;
    next->done = std::move(t.done);
    Start(s, std::move(next));
    return true;
}

// Moves every transfer that curl reports as done to the finished queue, or on to its redirect.
void CollectFinished(State& s) {
    int waiting = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &waiting)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        const CURLcode code = msg->data.result;
        const auto it = std::find_if(s.active.begin(), s.active.end(), [&](const auto& t) { return t->easy == easy; });
        if (it == s.active.end()) continue;
        std::unique_ptr<Transfer> t = std::move(*it);
        s.active.erase(it);
        Complete(*t, code);
        const bool redirected = FollowRedirect(s, *t);
        curl_multi_remove_handle(s.multi, easy);
        curl_easy_cleanup(easy);
        if (!redirected) s.finished.push_back({std::move(t->done), std::move(t->result)});
    }
}

void Start(State& s, std::unique_ptr<Transfer> t) {
    CURLM* multi = Multi();
    t->easy = curl_easy_init();
    if (!multi || !t->easy || !Configure(*t) || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
        if (t->easy) curl_easy_cleanup(t->easy);
        Fail(std::move(t->done), "could not start a transfer");
        return;
    }
    s.active.push_back(std::move(t));
}

// Opens a file address's file for reading a slice per Poll; a FIFO, device, folder or a missing
// file fails at once. Only a file on this machine (no host, or localhost) is read.
void StartFile(State& s, const UrlParts& parts, std::function<void(const HttpResult&)> done, size_t maxBodyBytes) {
    if (!parts.host.empty() && parts.host != "localhost") return Fail(std::move(done), "a file address of another machine");
    auto f = std::make_unique<FileRead>();
    f->done = std::move(done);
    f->maxBodyBytes = maxBodyBytes;
    f->fd = ::open(parts.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (f->fd < 0) return Fail(std::move(f->done), Str(parts.path, ": ", std::strerror(errno)));
    if (::fstat(f->fd, &info) != 0 || !S_ISREG(info.st_mode))
        return Fail(std::move(f->done), Str(parts.path, " is not a regular file"));
    s.files.push_back(std::move(f));
}

// Reads a slice of every open file; a file read to its end, or past the cap, is finished.
void ReadFiles(State& s) {
    for (size_t n = 0; n < s.files.size();) {
        FileRead& f = *s.files[n];
        char buffer[kFileSlice];
        const ssize_t got = ::read(f.fd, buffer, sizeof buffer);
        // A regular file reads short only at its end.
        bool finished = got < static_cast<ssize_t>(sizeof buffer);
        if (got < 0) f.result = HttpResult{"", true, 0, std::strerror(errno)};
        if (got > 0) {
            if (static_cast<size_t>(got) > f.maxBodyBytes - f.result.body.size()) {
                f.result = HttpResult{"", true, 0, Str("body larger than ", f.maxBodyBytes, " bytes")};
                finished = true;
            } else {
                f.result.body.append(buffer, static_cast<size_t>(got));
            }
        }
        if (!finished) {
            ++n;
            continue;
        }
        s.finished.push_back({std::move(f.done), std::move(f.result)});
        s.files.erase(s.files.begin() + static_cast<std::ptrdiff_t>(n));
    }
}

}  // namespace

void Http::Get(const std::string& url, std::function<void(const HttpResult&)> done, HttpOptions options) {
    State& s = S();
    UrlParts parts;
    if (ReadUrl(url, parts) && parts.scheme == "file") return StartFile(s, parts, std::move(done), options.maxBodyBytes);
    auto t = std::make_unique<Transfer>();
    t->url = url;
    t->options = options;
    t->done = std::move(done);
    Start(s, std::move(t));
}

void Http::Poll() {
    State& s = S();
    ReadFiles(s);
    if (!s.active.empty()) {
        int running = 0;
        const CURLMcode code = curl_multi_perform(s.multi, &running);
        if (code != CURLM_OK) LogWarning("Http: transfers stalled: ", curl_multi_strerror(code));
        CollectFinished(s);
    }
    // Only what finished before this call: a `done` that starts or cancels transfers is safe.
    for (size_t n = s.finished.size(); n > 0 && !s.finished.empty(); --n) {
        Finished f = std::move(s.finished.front());
        s.finished.pop_front();
        if (f.done) f.done(f.result);
    }
}

size_t Http::Pending() {
    const State& s = S();
    return s.active.size() + s.files.size() + s.finished.size();
}

void Http::CancelAll() {
    State& s = S();
    s.DropActive();
    s.finished.clear();
}

}  // namespace engine
