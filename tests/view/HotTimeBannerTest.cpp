/*
 * Checks the file name hotTimeBanner derives from a key by switching the global Locale for each
 * table row.
 */
#include "support/Testing.h"
#include "util/Locale.h"
#include "view/event/page/HotTimeBanner.h"

TEST(HotTimeBanner, TheLanguageGoesBeforeTheExtensionAndAShortKeyNamesNoFile) {
  struct Case {
    SystemLanguage language;
    std::string key, file;
  };
  // French borrows the English suffix and Korean keeps the key unchanged; ".svg" and "ab" have
  // nothing before a four-character extension, so they give an empty name.
  const Case cases[] = {
      {SystemLanguage::English, "hot_time_1.svg", "hot_time_1_English.svg"},
      {SystemLanguage::French, "hot_time_1.svg", "hot_time_1_English.svg"},
      {SystemLanguage::Japanese, "hot_time_1.svg", "hot_time_1_Japanese.svg"},
      {SystemLanguage::Korean, "hot_time_1.svg", "hot_time_1.svg"},
      {SystemLanguage::English, ".svg", ""},
      {SystemLanguage::English, "ab", ""},
      {SystemLanguage::ChineseTraditional, "", ""},
      {SystemLanguage::Korean, "", ""},
  };
  for (const auto& [language, key, file] : cases) {
    Locale::changeLanguage(language);
    EXPECT_EQ(hotTimeBanner(key), file) << fmt::format("{} in {}", key, language);
  }
  // The language outlives this test: later ones in the process would otherwise start in Korean,
  // the last row's.
  Locale::changeLanguage(SystemLanguage::English);
}
