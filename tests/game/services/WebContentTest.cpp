/*
 * Drives the reward page and the web banners against a scripted session, and checks what leaves
 * the game: the address given to the web view, the links passed on to the browser and the requests
 * sent for a picture. Replies and faults are set up before the call that meets them, then the
 * session is settled or time is stepped so that their effects can be seen.
 */
#include "base/Tracked.h"
#include "engine/system/Application.h"
#include "game/services/RewardPageManager.h"
#include "game/services/WebBannerManager.h"
#include "platform/Platform.h"
#include "support/Session.h"

namespace {

struct RecordingWebView final : platform::WebView {
  void open(const Page& opened) override { page = opened; }
  void close() override {}

  // Static, since the view itself is handed over to the platform's services and the test keeps no
  // pointer to it.
  static inline Page page;
};

}  // namespace

TEST(RewardPage, EncodesTheTokenAndPassesOnlyWebAddressesToTheBrowser) {
  Session session;
  platform::services().webView = std::make_unique<RecordingWebView>();
  std::vector<std::string> opened;
  engine::Application::onLinkOpened().add([&](std::string_view url) { opened.emplace_back(url); });

  session.script("coupon/get_token", R"({"token": "a&b=c"})");
  RewardPageManager::getToken();
  session.settle();
  EXPECT_THAT(RecordingWebView::page.url, testing::EndsWith("ss/main/login?token=a%26b%3Dc"));

  // Percent-decoded, the first two hold a mail and a file address, and the third does not start
  // with the prefix, so only the last gets through.
  for (const auto address : {"ssreward://mailto%3Aa%40b.example", "ssreward://file%3A%2F%2F%2Fetc",
                             "USER_ CUSTOhttps://b.example", "ssreward://https%3A%2F%2Fa.example"}) {
    RecordingWebView::page.onIntercepted(address);
  }
  EXPECT_THAT(opened, testing::ElementsAre("https://a.example"));

  session.script("coupon/get_token", R"({"token": "d e"})");
  RewardPageManager::getTokenOpen();
  session.settle();
  EXPECT_THAT(opened.back(), testing::EndsWith("?token=d%20e"));
}

TEST(WebBanner, IsFetchedOnceAndAFailureIsTriedAgain) {
  Session session;
  const auto url = std::string(drive::SandboxLink::Address) + "banners/gacha_recruit.svg";
  std::vector<engine::Sprite> loaded;
  const auto load = [&] { WebBannerManager::ImageLoad(url, [&](engine::Sprite sprite) { loaded.push_back(sprite); }); };

  session.network().fail(drive::Tap::AnyPath, 404);
  load();
  stepSeconds(1);
  EXPECT_TRUE(loaded.empty());

  load();
  ASSERT_TRUE(stepUntil([&] { return !loaded.empty(); }));
  EXPECT_GT(loaded[0].size().x, 0);
  // Checked without stepping time: the picture already held is handed over within the call.
  load();
  EXPECT_THAT(loaded, testing::ElementsAre(loaded[0], loaded[0]));
}

// On a poor connection a lost picture would leave its banner empty for as long as it is shown.
TEST(WebBanner, APictureLostOnTheWayIsAskedForAgainWhileItsPlaceWaits) {
  Session session;
  const auto url = std::string(drive::SandboxLink::Address) + "banners/gacha_recruit.svg";
  // Three requests are made at most: after two losses the third brings the picture, after three
  // the callback never runs.
  for (const int losses : {2, 3}) {
    // Otherwise the picture loaded in the pass before could be served without a request.
    WebBannerManager::forget();
    session.network().exchanges.clear();
    session.network().fail(drive::Tap::AnyPath, 0, losses);
    std::vector<engine::Sprite> loaded;
    WebBannerManager::ImageLoad(url, [&](engine::Sprite sprite) { loaded.push_back(sprite); });
    stepSeconds(5);
    EXPECT_EQ(loaded.size(), losses == 2 ? 1u : 0u) << losses << " lost";
    EXPECT_EQ(session.network().sentTo("banners/gacha_recruit.svg").size(), 3u) << losses << " lost";
  }

  // A place that has gone meanwhile asks for nothing more.
  struct Place : Tracked {};
  WebBannerManager::forget();
  session.network().exchanges.clear();
  session.network().fail(drive::Tap::AnyPath, 0);
  auto place = std::make_unique<Place>();
  WebBannerManager::ImageLoad(url, {place.get(), [](engine::Sprite) {}});
  // The first request is already out, so its loss finds the callback's owner gone.
  place.reset();
  stepSeconds(5);
  EXPECT_EQ(session.network().sentTo("banners/gacha_recruit.svg").size(), 1u);
}
