/*
 * Opens a browser widget on a local HTTPS server and checks that going to the same address twice
 * fetches it twice, with the query decoded correctly, and that http and file addresses are
 * refused.
 */
#include "platform/desktop/browser/web_browser.h"
#include "support/https_server.h"

#include <QTest>

#include <gmock/gmock.h>

namespace talvs {
namespace {

TEST(WebBrowser, FetchesTheSecurePageAnewAtEachNavigation)
{
    HttpsServer server;
    server.serve("/download", [](const HttpsServer::Request&) { return HttpsServer::Answer{.body = "<p>ready</p>"}; });
    WebBrowser browser;
    browser.resize(400, 300);
    browser.show();

    int loads = 0;
    // A failed load adds 100, so it cannot pass for a good one: two successes make 2, a success
    // and a failure 101.
    browser.onLoaded = [&](bool ok) { loads += ok ? 1 : 100; };
    // The escaped ampersand must stay inside the value: decoded too early, it would end "user" at
    // 12.
    const std::string page = server.address("/download?user=12%2634&word=a%20b");
    ASSERT_TRUE(browser.navigate(page));
    ASSERT_TRUE(QTest::qWaitFor([&] { return loads > 0; }, 60'000));
    ASSERT_TRUE(browser.navigate(page));
    ASSERT_TRUE(QTest::qWaitFor([&] { return loads > 1; }, 60'000));
    EXPECT_EQ(loads, 2);

    const std::vector<HttpsServer::Request> fetched = server.receivedAt("/download");
    ASSERT_EQ(fetched.size(), 2u);
    EXPECT_EQ(fetched[0].query.at("user"), "12&34");
    EXPECT_EQ(fetched[0].query.at("word"), "a b");
}

TEST(WebBrowser, RefusesAnAddressThatIsNotHttps)
{
    WebBrowser browser;
    EXPECT_FALSE(browser.navigate("http://127.0.0.1:1/download"));
    EXPECT_FALSE(browser.navigate("file:///etc/passwd"));
}

} // namespace
} // namespace talvs
