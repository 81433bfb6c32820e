/*
 * Feeds Application::OpenURL accepted and refused addresses, with a recording opener and a log
 * sink that counts warnings in place of the real ones. An accepted address must reach the opener,
 * and a refused one must leave exactly one warning instead.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"

namespace {

using engine::Application;

TEST(ApplicationTest, OpenUrlPassesOnlyWebAndFileAddresses) {
    std::vector<std::string> opened;
    int warnings = 0;
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    engine::SetLogSink([&](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::Warning; });

    const std::vector<std::string> good = {"https://example.test/agreement.html?v=1", "http://example.test/privacy",
                                           "HTTPS://example.test/", "file:///usr/share/doc/pellix/privacy.html"};
    // Besides other schemes, these cover a missing colon, a file address without its two slashes,
    // and https addresses spoiled by a space or a line break.
    const std::string bad[] = {"",
                               "ftp://example.test/",
                               "javascript:alert(1)",
                               "mailto:someone@example.test",
                               "intent://scan/#Intent;end",
                               "http//example.test",
                               "file:/etc/passwd",
                               "https://example.test/a b",
                               "https://example.test/\n--new-window",
                               "xdg-open://https://example.test"};
    for (const std::string& url : good) Application::OpenURL(url);
    for (const std::string& url : bad) Application::OpenURL(url);
    // Both lambdas hold references to locals, so they are taken out before the test returns.
    Application::SetUrlOpener({});
    engine::SetLogSink({});

    EXPECT_EQ(opened, good);
    EXPECT_EQ(warnings, static_cast<int>(std::size(bad)));
}

}  // namespace
