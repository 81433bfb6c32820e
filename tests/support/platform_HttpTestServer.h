#pragma once
// A tiny HTTP server for the engine's Http tests: plain sockets on 127.0.0.1 at an ephemeral
// port, one connection at a time on its own thread. Each path answers with raw bytes chosen by
// the test, so it can also misbehave (garbage, slowness, endless bodies).
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace platform_test {

class HttpTestServer {
public:
    struct Reply {
        std::string bytes;          // sent as they are, then the connection is closed
        double delaySeconds = 0.0;  // wait before answering; ends early when the client hangs up
    };

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Unknown paths answer 404.
    void Route(const std::string& path, Reply reply);
    std::string Url(const std::string& path) const;
    int Connections() const { return _connections; }

    // A well-formed response with Content-Length.
    static std::string Response(int status, const std::string& body, const std::string& extraHeaders = "");
    // A port on 127.0.0.1 that nothing listens on.
    static int UnusedPort();

private:
    void Serve();
    void Answer(int client);
    bool WaitReadable(int fd, double seconds) const;  // false when told to stop

    int _listener = -1;
    int _stopPipe[2] = {-1, -1};
    int _port = 0;
    std::atomic<int> _connections = 0;
    std::mutex _mutex;
    std::map<std::string, Reply> _routes;
    std::thread _thread;
};

}  // namespace platform_test
