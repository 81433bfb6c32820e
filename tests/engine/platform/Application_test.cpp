/*
 * Feeds lists of good and bad addresses to Application::OpenURL and checks which of them reach an
 * installed opener. The opener is a lambda that writes into a local vector, so nothing is
 * launched, and LogCapture collects one warning for each refused address. Both tests hand back the
 * default with SetUrlOpener({}) before they end, because the lambda holds the vector by reference.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/LogCapture.h"

namespace {

using engine::Application;

TEST(ApplicationTest, OpenUrlPassesOnlyWebAndFileAddresses) {
    std::vector<std::string> opened;
    const LogCapture log;
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });

    // Letter case of the scheme does not matter, and the address is passed on as it was spelled,
    // since opened is compared with this same list.
    const std::vector<std::string> good = {"https://example.test/agreement.html?v=1", "http://example.test/privacy",
                                           "HTTPS://example.test/", "file:///usr/share/doc/pellix/privacy.html"};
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
    Application::SetUrlOpener({});

    EXPECT_EQ(opened, good);
    EXPECT_EQ(log.warnings.size(), std::size(bad)) << LogCapture::Joined(log.warnings);
}

// In a page, the documents served beside it are opened by their paths; nothing else changes.
TEST(ApplicationTest, AnOpenerOfThePageAlsoTakesPathsBesideIt) {
    std::vector<std::string> opened;
    const LogCapture log;
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); }, Application::UrlBase::Page);
    const std::vector<std::string> good = {"docs/user_agreement.html", "/docs/privacy_policy.html?v=2",
                                           "https://example.test/"};
    // A leading // names another host, not a path beside the page.
    const std::string bad[] = {"", "//elsewhere.test/docs", "javascript:alert(1)", "docs/a b.html"};
    for (const std::string& url : good) Application::OpenURL(url);
    for (const std::string& url : bad) Application::OpenURL(url);

    // The system launcher back: a path is refused again.
    Application::SetUrlOpener({});
    Application::OpenURL("docs/user_agreement.html");

    EXPECT_EQ(opened, good);
    // Four refusals in page mode and one after the reset make five warnings.
    EXPECT_EQ(log.warnings.size(), std::size(bad) + 1) << LogCapture::Joined(log.warnings);
}

}  // namespace
