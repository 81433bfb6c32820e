// The page's Http: the same promises as the desktop's (engine/platform/Http.h), through the
// browser's fetch. Addresses are http, https, or relative to the page (the bundled configuration
// is served beside it); file addresses read the page's own file system. The browser follows
// redirects and checks TLS itself.
#include "engine/platform/Http.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace engine {
namespace {

// One request from Get until Poll reports it. g_transfers owns it, while the browser's fetch holds
// only a bare pointer to it, so it must not be destroyed before the fetch has ended.
struct Transfer {
    std::function<void(const HttpResult&)> done;
    HttpOptions options;
    HttpResult result;
    bool finished = false;
    bool cancelled = false;
};

// Started and not yet reported; a cancelled fetch stays here until the browser ends it.
std::vector<std::unique_ptr<Transfer>> g_transfers;

// Serves both success and failure. It only records the outcome; the caller's function runs later,
// from Poll.
void OnFetchEnd(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    HttpResult& result = transfer->result;
    result.status = fetch->status;
    // A body of exactly maxBodyBytes is still accepted. A larger one is dropped, but the status
    // stays in the result.
    if (fetch->numBytes > transfer->options.maxBodyBytes) {
        result.isError = true;
        result.error = "the body is larger than " + std::to_string(transfer->options.maxBodyBytes) + " bytes";
    } else {
        // Copied before the status is judged, so an answer such as a 404 keeps its body beside the
        // error. The copy must precede the close below, which frees the fetch's data.
        if (fetch->data) result.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
        if (fetch->status == 0) {
            result.isError = true;
            result.error = "no answer (offline, refused or timed out)";
        } else if (fetch->status >= 400) {
            result.isError = true;
            result.error = "HTTP status " + std::to_string(fetch->status);
        }
    }
    transfer->finished = true;
    emscripten_fetch_close(fetch);
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// No scheme: an address relative to the page.
bool Relative(const std::string& url) {
    const size_t colon = url.find(':');
    return colon == std::string::npos || url.find_first_of("/?#") < colon;
}

void ReadFileAddress(const std::string& url, HttpResult& result) {
    std::ifstream in(url.substr(std::strlen("file://")), std::ios::binary);
    if (!in) {
        result.isError = true;
        result.error = "no such file";
        return;
    }
    std::stringstream body;
    body << in.rdbuf();
    result.body = body.str();
}

}  // namespace

// File reads and refused addresses are finished at once, yet they are queued like fetches, so done
// is not called from inside Get.
void Http::Get(const std::string& url, std::function<void(const HttpResult&)> done, HttpOptions options) {
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    transfer->options = options;
    if (StartsWith(url, "file://")) {
        ReadFileAddress(url, transfer->result);
        if (transfer->result.body.size() > options.maxBodyBytes) {
            transfer->result = {};
            transfer->result.isError = true;
            transfer->result.error = "the body is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
        }
        transfer->finished = true;
    } else if (StartsWith(url, "http://") || StartsWith(url, "https://") || Relative(url)) {
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = static_cast<unsigned long>(options.totalTimeoutSeconds * 1000);
        attr.onsuccess = OnFetchEnd;
        attr.onerror = OnFetchEnd;
        // The pointer survives the push_back below, which moves the unique_ptr and not the
        // Transfer.
        attr.userData = transfer.get();
        emscripten_fetch(&attr, url.c_str());
    } else {
        transfer->result.isError = true;
        transfer->result.error = "refused address: only http, https and file addresses are fetched";
        transfer->finished = true;
    }
    g_transfers.push_back(std::move(transfer));
}

void Http::Poll() {
    // Finished transfers leave the list before their functions run, because such a function may
    // call Get, whose push_back could invalidate the iterator.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto it = g_transfers.begin(); it != g_transfers.end();) {
        if ((*it)->finished) {
            finished.push_back(std::move(*it));
            it = g_transfers.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& transfer : finished)
        if (!transfer->cancelled) transfer->done(transfer->result);
}

size_t Http::Pending() {
    size_t count = 0;
    // A transfer that has finished but has not been polled still counts.
    for (const auto& transfer : g_transfers) count += transfer->cancelled ? 0 : 1;
    return count;
}

void Http::CancelAll() {
    // Cancelled entries are only marked; Poll drops them without a report once they finish.
    for (const auto& transfer : g_transfers) transfer->cancelled = true;
}

}  // namespace engine
