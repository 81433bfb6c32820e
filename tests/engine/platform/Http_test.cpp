/*
 * Runs real requests against a small local server and checks what Http reports for answers,
 * errors, redirects, files and cancelled requests. Http::Get only queues a request; its callback
 * runs inside Http::Poll, so the tests must keep polling, mostly through Fetch. The queue is
 * shared by the whole process, which is why TearDown empties it. A transport failure gives an
 * error with an empty body, while an HTTP error status keeps the body the server sent.
 */
#include "engine/platform/Http.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "support/platform_HttpTestServer.h"

namespace {

using engine::Http;
using engine::HttpOptions;
using engine::HttpResult;
using platform_test::HttpTestServer;

class HttpTest : public ::testing::Test {
protected:
    // Callbacks hold locals of the test by reference, so a request left over must not be polled by
    // the next test.
    void TearDown() override { Http::CancelAll(); }

    // Drives Poll the way the frame loop does until the request reports (or a generous limit).
    static std::optional<HttpResult> Fetch(const std::string& url, HttpOptions options = {}) {
        std::optional<HttpResult> result;
        Http::Get(url, [&](const HttpResult& r) { result = r; }, options);
        // The limit of 20 s is shorter than the default time-out of 30 s. A request that would end
        // only by that default therefore comes back empty and fails the caller's ASSERT_TRUE.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!result && std::chrono::steady_clock::now() < giveUp) {
            Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return result;
    }

    // Each test gets its own fixture and so its own server, which lets tests compare Connections()
    // with exact counts.
    HttpTestServer server;
};

TEST_F(HttpTest, OkAnswerGivesItsBody) {
    server.Route("/config.json", {HttpTestServer::Response(200, R"({"config":5})")});
    const auto r = Fetch(server.Url("/config.json"));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isError) << r->error;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, R"({"config":5})");
    // A request that has reported no longer counts as pending.
    EXPECT_EQ(Http::Pending(), 0u);
}

TEST_F(HttpTest, ErrorStatusKeepsBody) {
    server.Route("/boom", {HttpTestServer::Response(500, "down for maintenance")});
    // No route is set for /missing, so this relies on the server's own error answer having a body
    // too.
    for (const char* path : {"/missing", "/boom"}) {
        const auto r = Fetch(server.Url(path));
        ASSERT_TRUE(r) << path;
        EXPECT_TRUE(r->isError) << path;
        EXPECT_GE(r->status, 400) << path;
        EXPECT_FALSE(r->body.empty()) << path;
    }
}

TEST_F(HttpTest, RedirectsAreFollowedButNeverIntoLocalFiles) {
    server.Route("/old", {HttpTestServer::Response(302, "", "Location: /new\r\n")});
    server.Route("/new", {HttpTestServer::Response(200, "moved here")});
    // A file address is accepted when the caller asks for it, but not when a server's answer leads
    // there.
    server.Route("/sneaky", {HttpTestServer::Response(302, "", "Location: file:///etc/hostname\r\n")});

    const auto followed = Fetch(server.Url("/old"));
    ASSERT_TRUE(followed);
    EXPECT_FALSE(followed->isError) << followed->error;
    EXPECT_EQ(followed->body, "moved here");

    const auto refused = Fetch(server.Url("/sneaky"));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->isError);
    EXPECT_TRUE(refused->body.empty());
}

TEST_F(HttpTest, BrokenServersAreErrors) {
    struct Case {
        const char* name;
        HttpTestServer::Reply reply;
        HttpOptions options;
    };
    // Every request ends by its time-out (30 s unless told otherwise), so a stalled server never
    // holds a download for good; the game's two downloads rely on it.
    HttpOptions shortWait;
    // Half a second against a reply held back for 30 s, so the time-out decides and the test stays
    // short.
    shortWait.totalTimeoutSeconds = 0.5;
    HttpOptions smallCap;
    smallCap.maxBodyBytes = 64 * 1024;
    // The bytes contain a zero, so the length below comes from sizeof, less one for the
    // terminator; building the string from the pointer alone would cut it short.
    const char garbage[] = "\x16\x03\x01\xff garbage \x00\x01\r\n\r\n";
    // Without a Content-Length the size is known only by counting what arrives: 65,537 bytes
    // against a cap of 65,536. The declared case sends 1,048,577 bytes under the default options,
    // so the default cap must be below that.
    const std::string endless = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(smallCap.maxBodyBytes + 1, 'x');
    const Case cases[] = {
        {"garbage instead of HTTP", {std::string(garbage, sizeof garbage - 1)}, {}},
        {"slower than the time-out", {HttpTestServer::Response(200, "late"), 30.0}, shortWait},
        {"declared body over the cap", {HttpTestServer::Response(200, std::string((1 << 20) + 1, 'x'))}, {}},
        {"undeclared body over the cap", {endless}, smallCap},
        {"closes without answering", {""}, {}},
    };
    for (const Case& c : cases) {
        // Routing the same path again replaces the reply of the previous case.
        server.Route("/bad", c.reply);
        const auto r = Fetch(server.Url("/bad"), c.options);
        ASSERT_TRUE(r) << c.name;
        EXPECT_TRUE(r->isError) << c.name;
        EXPECT_FALSE(r->error.empty()) << c.name;
        // Bytes received before the failure are not handed out, so a caller cannot mistake half a
        // body for an answer.
        EXPECT_TRUE(r->body.empty()) << c.name;
    }
}

TEST_F(HttpTest, RefusedConnectionIsError) {
    const auto r = Fetch("http://127.0.0.1:" + std::to_string(HttpTestServer::UnusedPort()) + "/");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isError);
    // Status 0 means that no HTTP answer arrived.
    EXPECT_EQ(r->status, 0);
}

TEST_F(HttpTest, FileAddressReadsTheFile) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "platform_http_cv1.json";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is fetched.
    std::ofstream(file) << R"({"levelInterval":20})";
    const auto r = Fetch("file://" + file.string());
    // Removed before the checks, so a failing one leaves no file behind, and the same address then
    // serves as the missing file.
    std::filesystem::remove(file);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isError) << r->error;
    EXPECT_EQ(r->body, R"({"levelInterval":20})");

    const auto missing = Fetch("file://" + file.string());
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->isError);
}

// A file address that names no regular file is refused at once: reading a FIFO nobody writes,
// or a device, would hold the frame loop for good.
TEST_F(HttpTest, FileAddressOfAFifoDeviceOrFolderIsRefusedAtOnce) {
    const std::filesystem::path fifo = std::filesystem::path(::testing::TempDir()) / "platform_http_fifo";
    // A failed ASSERT in the loop skips the removal at the end, and mkfifo fails if the name
    // already exists.
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo.string(), std::string("/dev/zero"), std::filesystem::temp_directory_path().string()}) {
        std::optional<HttpResult> result;
        Http::Get("file://" + path, [&](const HttpResult& r) { result = r; });
        // One single Poll instead of Fetch, because Fetch would also accept an answer that came
        // later.
        Http::Poll();
        ASSERT_TRUE(result) << path << ": answered at the first poll";
        EXPECT_TRUE(result->isError) << path;
        EXPECT_NE(result->error.find("not a regular file"), std::string::npos) << path << ": " << result->error;
    }
    std::filesystem::remove(fifo);
}

// A redirect goes to the same host only (here 127.0.0.1, not localhost, although both reach the
// same server), so an answer cannot send the game's request elsewhere.
TEST_F(HttpTest, RedirectsToAnotherHostAreRefused) {
    const std::string hostPort = server.Url("/new").substr(std::string("http://127.0.0.1").size());
    server.Route("/away", {HttpTestServer::Response(302, "", "Location: http://localhost" + hostPort + "\r\n")});
    server.Route("/new", {HttpTestServer::Response(200, "moved here")});
    const auto r = Fetch(server.Url("/away"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isError);
    EXPECT_TRUE(r->body.empty());
    EXPECT_NE(r->error.find("another host"), std::string::npos) << r->error;
    // The one connection is the request for /away itself.
    EXPECT_EQ(server.Connections(), 1) << "the other host was never asked";
}

TEST_F(HttpTest, OtherSchemesAreRefusedWithoutConnecting) {
    // The address points at the live server, so a scheme that was tried after all would show up in
    // Connections().
    const std::string hostPort = server.Url("/").substr(std::string("http://").size());
    for (const std::string scheme : {"ftp", "gopher", "dict", "telnet", "scp"}) {
        const auto r = Fetch(scheme + "://" + hostPort);
        ASSERT_TRUE(r) << scheme;
        EXPECT_TRUE(r->isError) << scheme;
    }
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(HttpTest, ResultsArriveOnlyInsidePoll) {
    server.Route("/a", {HttpTestServer::Response(200, "a")});
    int calls = 0;
    // An error adds 1 and a success 100, so a final count of 1 proves exactly one report, and that
    // it was an error.
    Http::Get("not a url at all", [&](const HttpResult& r) { calls += r.isError ? 1 : 100; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Http::Pending(), 1u);
    const auto r = Fetch(server.Url("/a"));  // also delivers the first one
    ASSERT_TRUE(r);
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpTest, CancelledRequestsNeverReport) {
    server.Route("/slow", {HttpTestServer::Response(200, "late"), 30.0});
    server.Route("/fast", {HttpTestServer::Response(200, "fast")});
    bool called = false;
    Http::Get(server.Url("/slow"), [&](const HttpResult&) { called = true; });
    // Twenty rounds of 2 ms give the request at least 40 ms to get going, far less than the 30 s
    // the reply is held back.
    for (int i = 0; i < 20; ++i) {  // under way: connected and waiting for the answer
        Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Http::Get("file:///nonexistent/platform_http", [&](const HttpResult&) { called = true; });  // not yet started
    EXPECT_EQ(Http::Pending(), 2u);
    Http::CancelAll();
    EXPECT_EQ(Http::Pending(), 0u);
    const auto after = Fetch(server.Url("/fast"));  // keeps polling; nothing old may report
    ASSERT_TRUE(after);
    EXPECT_FALSE(called);
}

}  // namespace
