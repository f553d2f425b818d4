/*
 * Checks which banner keys become an address to fetch: web addresses pass unchanged, and bare file
 * names get the banner prefix.
 */
#include "game/services/WebBannerManager.h"
#include "support/Testing.h"

TEST(BannerAddress, OnlyWebAddressesAndBareFileNamesAreFetched) {
  struct Case {
    std::string key, address;
  };
  // An empty address means the key is refused, as for other schemes and for names with a path. An
  // upper-case scheme is accepted.
  const Case cases[] = {
      {"https://cdn.example/a.png", "https://cdn.example/a.png"},
      {"HTTP://cdn.example/a.png", "HTTP://cdn.example/a.png"},
      {"notice_1.svg", WebBannerManager::BANNER_IMG_URL() + "notice_1.svg"},
      {"", ""},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""},
      {"../secret.png", ""},
      {"folder\\a.png", ""},
  };
  for (const auto& [key, address] : cases) EXPECT_EQ(WebBannerManager::addressOf(key), address) << key;
}
