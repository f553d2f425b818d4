/*
 * Checks the language tables and the texts made from numbers. The language set by one call decides
 * how the later ones write numbers, so the tests choose it before they compare. The rest covers
 * parsing of enums, colours, versions and blanks.
 */
#include <locale>

#include "base/BBNumber.h"
#include "base/Error.h"
#include "support/Testing.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

namespace {

TEST(Locale, ADownloadedTableLiesOverTheBuiltInOne) {
  // A line splits at its first "||", so A keeps "b||c", and the blank before "jours" stays. In B
  // both ^ and a written \n become line breaks, and the character U+B71B becomes ^.
  Locale::localeDataSet("COMMON.DAY || jours\r\n\r\nA||b||c\nno separator\nB||one^two\\nthree\uB71B\nEMPTY||");
  EXPECT_EQ(Locale::get("COMMON.DAY"), " jours");
  EXPECT_EQ(Locale::get("TIME.NOW"), "Just now");
  EXPECT_EQ(Locale::get("A"), "b||c");
  EXPECT_EQ(Locale::get("B"), "one\ntwo\nthree^");
  EXPECT_EQ(Locale::get("EMPTY", "fallback"), "fallback");
  // Loading the tables afresh drops the downloaded lines, so "d" is back.
  Locale::init();
  EXPECT_EQ(Locale::get("COMMON.DAY"), "d");
}

TEST(Locale, AMissingKeyReadsAsItselfAndIsReportedOnce) {
  LogCapture log;
  EXPECT_EQ(Locale::get("NO.SUCH_KEY"), "NO.SUCH_KEY");
  EXPECT_EQ(Locale::getValue("NO.SUCH_KEY", 1), "NO.SUCH_KEY");
  EXPECT_EQ(log.warnings.size(), 1u);
}

TEST(Locale, ParametersAreNeverScannedAndAnUnmatchedPlaceholderStays) {
  LogCapture log;
  // {1} gives 5 and {0} gives the text "{1}", which is not filled in again. {2} has no parameter,
  // so it stays and is warned about. Doubled braces give single ones.
  Locale::localeDataSet("K||{1} {0} {2} {{0}} {x} {");
  EXPECT_EQ(Locale::getValue("K", "{1}", 5), "5 {1} {2} {0} {x} {");
  EXPECT_TRUE(log.saw("{2}"));
}

TEST(Locale, KeepsOneCachedTableForEachLanguage) {
  Locale::changeLanguage(SystemLanguage::Korean);
  Locale::setLocaleChecksum(7);
  Locale::changeLanguage(SystemLanguage::Thai);
  EXPECT_EQ(Locale::getLocaleChecksum(), 0);
  // The language is changed in the store alone, and the checksum read next is already the Korean
  // one.
  CSave::SetString("device_lang", "korean");
  EXPECT_EQ(Locale::getLocaleChecksum(), 7);
}

TEST(ZUtil, NumberTextsFollowTheGameLanguage) {
  const struct {
    SystemLanguage language;
    const char *whole, *fraction, *withUnit;
  } cases[] = {
      {SystemLanguage::English, "1,234,567", "1,234.5", "1.5p"},
      {SystemLanguage::French, "1234567", "1234,5", "1,5p"},
      {SystemLanguage::Spanish, "1.234.567", "1.234,5", "1,5p"},
  };
  for (const auto& [language, whole, fraction, withUnit] : cases) {
    Locale::changeLanguage(language);
    EXPECT_EQ(ZUtil::commaNotation(1234567), whole);
    EXPECT_EQ(ZUtil::pointOneCommaNotation(1234.5f), fraction);
    // An exponent of 15 has the unit a, as the next test shows, and 60 lies fifteen steps of three
    // further, at p.
    EXPECT_EQ(BBNumber(1.5, 60).toSimpleString(), withUnit);
  }
}

/// A process whose own number format groups with "." and has a decimal comma.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with the value 3, not the digit, asks for groups of three.
  std::string do_grouping() const override { return "\3"; }
};

TEST(ZUtil, NumberTextsIgnoreTheProcessLocale) {
  Locale::changeLanguage(SystemLanguage::English);
  // The locale owns the new facet and deletes it with its last copy. The previous global locale is
  // put back at the end, as it applies to the whole process.
  const auto previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  EXPECT_EQ(ZUtil::commaNotation(1234567.4), "1,234,567");
  EXPECT_EQ(ZUtil::commaNotation(1234.567f, 2), "1,234.57");
  EXPECT_EQ(BBNumber(1.5, 15).toSimpleString(), "1.5a");
  EXPECT_EQ(BBNumber(1234.5).ToString(), "1.234500E+003");
  EXPECT_EQ(BBNumber(1234.5).ToString("f2"), "1234.50");
  EXPECT_EQ(BBNumber("1.5E+003"), BBNumber(1500));
  EXPECT_EQ(ZUtil::parseFloat("0.25"), 0.25f);
  Locale::changeLanguage(SystemLanguage::Italian);
  EXPECT_EQ(ZUtil::commaNotation(1234.567f, 2), "1.234,57");
  Locale::changeLanguage(SystemLanguage::English);
  std::locale::global(previous);
}

NAMED_ENUM(Flag, None, Red, Green, Blue = 4);

TEST(ZUtil, StringToEnum) {
  LogCapture log;
  // Names are trimmed and matched in any case, and a list joins its bits: Red 1 and Blue 4 make 5.
  // One unknown name gives the default for the whole list.
  const std::pair<const char*, int> cases[] = {{" green ", 2}, {"Red, Blue", 5}, {"-9", -9}, {"", 4}, {"Red,Pink", 4}};
  for (const auto& [name, value] : cases) EXPECT_EQ(ZUtil::stringToEnum(name, Flag::Blue), Flag{value}) << name;
  EXPECT_EQ(log.warnings.size(), 2u);
}

TEST(ZUtil, SmallHelpers) {
  EXPECT_EQ(ZUtil::commaNotationBlind(1234567, 4), "1,23?,???");
  EXPECT_EQ(ZUtil::commaNotationPercent(12.345f, 2), "12.35%");
  EXPECT_EQ(ZUtil::signedPercent(29, 2), "+29%");
  EXPECT_EQ(ZUtil::signedPercent(0, 2), "+0%");
  EXPECT_EQ(ZUtil::signedPercent(-2.5f, 2), "-2.5%");
  // The Korean syllable counts as 2, although UTF-8 takes 3 bytes for it.
  EXPECT_EQ(ZUtil::getBytesLength("aé한😀"), 1 + 2 + 2 + 4);
  EXPECT_EQ(ZUtil::Base64Encoding("sky"), "c2t5");
  EXPECT_EQ(ZUtil::Base64Encoding("ship"), "c2hpcA==");
  EXPECT_EQ(ZUtil::hexToColor("#FF000080"), engine::Color::rgb(0xFF0000, 128 / 255.f));
  EXPECT_EQ(ZUtil::hexToColor("0x00FF00"), engine::Color::rgb(0x00FF00));
  EXPECT_THROW(ZUtil::hexToColor("#FFF"), Error);
  // Parts compare as numbers, so 10 is above 9. A fourth part is ignored, and fewer than three
  // throw.
  EXPECT_TRUE(ZUtil::checkVersion("1.10.0", "1.9.9"));
  EXPECT_TRUE(ZUtil::checkVersion("1.2.3", "1.2.3.9"));
  EXPECT_FALSE(ZUtil::checkVersion("1.2.3", "1.3.0"));
  EXPECT_THROW(ZUtil::checkVersion("1.2", "1.2.0"), Error);
}

}  // namespace

TEST(ZUtil, TextOfOnlyBlanksIsBlankInAnyScript) {
  for (const char* blank : {"", " ", "\t\r\n", "\u3000", "\u00a0 \u2003", "\u200b\ufeff", "\u3164"}) {
    EXPECT_TRUE(ZUtil::isBlank(blank)) << blank;
  }
  // Bytes that are not valid UTF-8 count as written, even the last text, which is the ideographic
  // space U+3000 without its third byte.
  for (const char* written : {"a", " . ", "\u3000あ", "\xff", "\xe3\x80"})
    EXPECT_FALSE(ZUtil::isBlank(written)) << written;
}
