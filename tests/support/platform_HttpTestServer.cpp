/*
 * Serves canned bytes over loopback HTTP from a thread of its own, so client code can be tested
 * against exact replies, delays and hang-ups. The constructor listens before it starts the thread,
 * and Serve then takes connections one at a time: read the request head, look up the path, wait if
 * asked, send, close. The test thread and the server thread share the route table under a mutex. A
 * pipe carries the stop signal, which the waits watch next to their socket.
 */
#include "support/platform_HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace platform_test {
namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    return addr;
}

// Binding to port 0 lets the kernel choose a free port; this reads back which one it chose.
int BoundPort(int fd) {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

HttpTestServer::HttpTestServer() {
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in addr = Loopback(0);
    if (_listener < 0 || bind(_listener, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(_listener, 16) != 0 || pipe(_stopPipe) != 0)
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    _port = BoundPort(_listener);
    // Started last, because Serve uses the listener and the stop pipe right away.
    _thread = std::thread([this] { Serve(); });
}

HttpTestServer::~HttpTestServer() {
    const char stop = 's';
    // The byte is never read, so the pipe stays readable and every later WaitReadable sees the
    // stop too. The descriptors are closed only after the join, when the thread no longer uses
    // them.
    [[maybe_unused]] const ssize_t n = write(_stopPipe[1], &stop, 1);
    _thread.join();
    close(_listener);
    close(_stopPipe[0]);
    close(_stopPipe[1]);
}

// Replaces an earlier reply for the same path; a request already looked up keeps the copy it took.
void HttpTestServer::Route(const std::string& path, Reply reply) {
    const std::lock_guard lock(_mutex);
    _routes[path] = std::move(reply);
}

std::string HttpTestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

// Each extra header must bring its own line end, since the blank line follows directly. For the
// body "not found" the Content-Length is 9.
std::string HttpTestServer::Response(int status, const std::string& body, const std::string& extraHeaders) {
    return "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

int HttpTestServer::UnusedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in addr = Loopback(0);
    bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    const int port = BoundPort(fd);
    close(fd);  // bound but never listening, and now released: connecting is refused
    return port;
}

// False means that a stop was asked for. True does not promise data: it is also the answer when
// the time runs out.
bool HttpTestServer::WaitReadable(int fd, double seconds) const {
    pollfd fds[2] = {{fd, POLLIN, 0}, {_stopPipe[0], POLLIN, 0}};
    poll(fds, 2, static_cast<int>(seconds * 1000));
    return !(fds[1].revents & POLLIN);
}

void HttpTestServer::Serve() {
    while (WaitReadable(_listener, 60.0)) {
        const int client = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        ++_connections;
        // Answered on this same thread, so a delayed reply keeps later clients waiting in the
        // listen queue.
        Answer(client);
        close(client);
    }
}

void HttpTestServer::Answer(int client) {
    std::string request;
    char buffer[4096];
    // Reads up to the blank line that ends the headers, which may take several recv calls; a
    // request body is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (!WaitReadable(client, 5.0)) return;
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const size_t start = request.find(' ') + 1;
    // For "GET /a?x=1 HTTP/1.1" the path starts at 4 and the next space is at 10, giving the six
    // characters "/a?x=1". The query is thus part of the route's key.
    const std::string path = request.substr(start, request.find(' ', start) - start);
    Reply reply{Response(404, "not found")};
    {
        // The reply is copied under the lock, so neither the delay nor the sending blocks a call
        // to Route.
        const std::lock_guard lock(_mutex);
        if (const auto it = _routes.find(path); it != _routes.end()) reply = it->second;
    }
    if (reply.delaySeconds > 0) {
        // Readable here means the client hung up (it sends nothing more) or we must stop.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(reply.delaySeconds);
        while (std::chrono::steady_clock::now() < until) {
            // Short waits of 50 ms let a stop or a hang-up end a long delay early. As true may
            // only mean that the time ran out, the probe below asks again without waiting.
            if (!WaitReadable(client, 0.05)) return;
            pollfd probe{client, POLLIN, 0};
            if (poll(&probe, 1, 0) > 0 && recv(client, buffer, sizeof buffer, MSG_DONTWAIT) <= 0) return;
        }
    }
    for (size_t sent = 0; sent < reply.bytes.size();) {
        // send may take only part of the bytes, so the loop goes on from `sent`. MSG_NOSIGNAL
        // turns a closed connection into an error result instead of a SIGPIPE that would end the
        // test process.
        const ssize_t n = send(client, reply.bytes.data() + sent, reply.bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up (for example at its body cap)
        sent += static_cast<size_t>(n);
    }
    // Tells the client that no more bytes follow; Serve closes the socket afterwards.
    shutdown(client, SHUT_WR);
}

}  // namespace platform_test
