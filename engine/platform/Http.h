#pragma once
// Asynchronous GET for the game's two small downloads (remote configuration, network time).
//
// What it promises:
// - No threads: transfers advance only inside Poll, which the frame loop calls once per frame and
//   which never blocks; every `done` runs inside Poll on the main thread, never inside Get.
// - Only http, https and file addresses are fetched. A redirect (at most 5) is followed only to
//   the same host and never from https down to http. TLS peers are verified.
// - A file address reads only a regular file of this machine, a slice per Poll: a FIFO, a device
//   or a folder is an error at once, never a wait.
// - isError is set for no connection, a time-out, a body beyond the cap, a reply that is not
//   HTTP, a refused address, and an HTTP status of 400 or more (the body is kept for those).
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct HttpResult {
    std::string body;
    bool isError = false;
    long status = 0;    // the HTTP status; 0 for file addresses and when nothing was answered
    std::string error;  // why isError is set; empty otherwise
};

struct HttpOptions {
    double connectTimeoutSeconds = 10;
    double totalTimeoutSeconds = 30;
    size_t maxBodyBytes = 1 << 20;
};

class Http {
public:
    Http() = delete;

    static void Get(const std::string& url, std::function<void(const HttpResult&)> done, HttpOptions options = {});
    // Advances every transfer and calls `done` for the finished ones.
    static void Poll();
    // Transfers started and not yet reported.
    static size_t Pending();
    // Drops every transfer; their `done` is never called (for scene ends and shutdown).
    static void CancelAll();
};

}  // namespace engine
