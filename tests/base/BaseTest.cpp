/*
 * Checks the base helpers one group at a time: enum names, callbacks, number and text parsing,
 * JSON, container lookups, file holds and digests. Most tests feed literal inputs and compare the
 * result with a literal answer, or expect an empty optional or an `Error`. The JSON tests also
 * lean on the enum support, since an enumerator pushed into a document is read back as its name.
 * The digest test switches a setting that outlives the loop, so it puts that setting back before
 * it ends.
 */
#include "base/Callback.h"
#include "base/Containers.h"
#include "base/Digest.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "support/Testing.h"

using testing::ElementsAre;

namespace {

// The values run 0, 1, 10, 10, 11 and -1: `Plain` shares 10 with `Normal`, and `Dark` counts on
// from there.
NAMED_ENUM(Element, Fire, Water, Normal = 10, Plain = Normal, Dark, None = -1);

}  // namespace

TEST(Enum, NamesFollowFromTheDeclaration) {
  EXPECT_EQ(enumName(Element::Dark), "Dark");
  // Where two names share a value, the one declared first is printed; 7 has no name, so its digits
  // are.
  EXPECT_EQ(fmt::format("{} {}", Element::Plain, Element{7}), "Normal 7");
  EXPECT_EQ(parseEnum<Element>("None"), Element::None);
  // A number is accepted as well as a name, with spaces around it.
  EXPECT_EQ(parseEnum<Element>(" 11 "), Element::Dark);
  EXPECT_EQ(parseEnum<Element>("water"), std::nullopt);
  EXPECT_EQ(parseEnum<Element>("water", true), Element::Water);
}

TEST(Callback, MayBeReassignedWhileItRuns) {
  Callback<int> callback;
  // Calling an empty callback does nothing.
  callback(0);
  std::string seen;
  // The body clears the callback that is running it and only then reads `kept`, so the captures
  // must outlive the assignment until the call returns.
  callback = [&, kept = std::string(100, 'x')](int count) {
    callback = nullptr;
    seen = kept.substr(0, count);
  };
  callback(3);
  EXPECT_EQ(seen, "xxx");
}

TEST(Text, NumbersAreStrict) {
  // 2147483648 is one more than a 32-bit int holds, so overflow is refused, not wrapped.
  for (const char* bad : {"", "12abc", "4.2", "+-1", "1 2", "2147483648"}) EXPECT_FALSE(text::tryInt(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1e999", "1.5x"}) EXPECT_FALSE(text::tryDouble(bad)) << bad;
  EXPECT_EQ(text::toInt(" +12 "), 12);
  // The grouping comma is skipped and the exponent applied: 1234.5 times 10 is 12345.
  EXPECT_EQ(text::toDouble("1,234.5E+001"), 12345);
  // `split` keeps empty pieces, even after a trailing separator, while `splitInts` passes over
  // repeated spaces.
  EXPECT_THAT(text::split("a,,b,", ","), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(text::splitInts(" 3  14"), ElementsAre(3, 14));
}

TEST(Json, ScalarsConvertAndAnythingElseThrows) {
  const auto json = Json::parse(R"({"half": 2.5, "digits": "42", "flag": "TRUE", "big": 3e9, "none": null})");
  EXPECT_EQ(json["half"].asInt(), 2);
  EXPECT_EQ(json["digits"].asInt(), 42);
  EXPECT_TRUE(json["flag"].asBool());
  EXPECT_EQ(json["none"].text(), "");
  // A missing key can be indexed further, and the fallback is given at the end of the chain.
  EXPECT_EQ(json["gone"]["deeper"].asInt(7), 7);
  // 3e9 is a whole number but exceeds the int range.
  EXPECT_THROW(json["big"].asInt(), Error);
  EXPECT_THROW(json["digits"].asBool(), Error);
  EXPECT_THROW(json["none"].asInt(), Error);
  EXPECT_THAT([&] { json["gone"].text(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("gone")));
}

TEST(Json, CopiesAreIndependentAndKeepTheirOrder) {
  // The text has no spare spaces and puts "z" before "a", so an equal dump shows that keys keep
  // their order and are not sorted.
  const std::string text = R"({"z":[1,{"b":"é\n"}],"a":true})";
  const auto original = Json::parse(text);
  Json copy = original;
  copy.edit("z").push(Element::Water);

  EXPECT_EQ(original.dump(), text);
  EXPECT_EQ(copy["z"].at(2).text(), "Water");
}

TEST(Json, ReadsWhatTheStandardAllows) {
  std::string many = "{";
  // Twenty keys, then "k3" again: the repeated key keeps its first place and takes the last value.
  for (int i = 0; i < 20; ++i) many += fmt::format(R"("k{}":{},)", i, i);
  many += R"("k3":"last"})";
  // Integers beyond 64 bits become doubles, -0 loses its sign where -0.0 keeps it, 1e-400 shrinks
  // to zero, and 128 nested arrays are still accepted.
  const std::pair<std::string, std::string> cases[] = {
      {" [ ] ", "[]"},
      {"\xEF\xBB\xBF{\"a\":1}", R"({"a":1})"},
      {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
      {many, R"({"k0":0,"k1":1,"k2":2,"k3":"last","k4":4,"k5":5)"},
      {R"("\u00e9\ud83d\ude00\/\"\\\b\f\n\r\t")", "\"é😀/\\\"\\\\\\b\\f\\n\\r\\t\""},
      {R"("\u0000")", R"("\u0000")"},
      {"\"\xF0\x9F\x98\x80\x7F\"", "\"😀\x7F\""},
      {"[-0,-0.0,1E+2,-1.25e-2,1e-400]", "[0,-0,100,-0.0125,0]"},
      {"[9223372036854775807,-9223372036854775808]", "[9223372036854775807,-9223372036854775808]"},
      {"[9223372036854775808,-9223372036854775809]", "[9.223372036854776e+18,-9.223372036854776e+18]"},
      {std::string(128, '[') + std::string(128, ']'), std::string(128, '[') + std::string(128, ']')},
  };
  for (const auto& [text, dumped] : cases) {
    const auto json = Json::tryParse(text);
    ASSERT_TRUE(json) << text;
    // The row built from `many` lists only the start of its dump, hence a prefix comparison.
    EXPECT_TRUE(json->dump().starts_with(dumped)) << text << " gives " << json->dump();
  }
}

TEST(Json, RefusesBrokenAndBottomlessText) {
  // Among these are 1e400, which overflows a double, surrogate escapes without their partner,
  // malformed UTF-8, and 129 nested arrays, one past the accepted depth.
  const std::string broken[] = {"",
                                " ",
                                R"({"a": 1)",
                                "[1,]",
                                R"({"a":1,})",
                                R"({a:1})",
                                R"({"a" 1})",
                                "[1 2]",
                                "1 2",
                                "[1]]",
                                "01",
                                "1.",
                                ".5",
                                "-",
                                "1e",
                                "1e400",
                                "tru",
                                "nul",
                                R"("open)",
                                "\"tab\tin\"",
                                R"("\x")",
                                R"("\ud83d")",
                                R"("\ude00")",
                                R"("\ud83d\u0041")",
                                "\"\xC3\x28\"",
                                "\"\xC0\xAF\"",
                                "\"\xE0\x80\x80\"",
                                "\"\xED\xA0\x80\"",
                                "\"\xF4\x90\x80\x80\"",
                                "\"\xE2\x82\"",
                                "\xEF\xBB[1]",
                                std::string(129, '[') + std::string(129, ']'),
                                std::string(100000, '[') + std::string(100000, ']')};
  for (const auto& text : broken) EXPECT_FALSE(Json::tryParse(text).has_value()) << text;
  // Positions count from one: in `[1,,2]` the second comma is character 4.
  EXPECT_THAT([] { Json::parse("[1,,2]"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("character 4")));
}

TEST(Containers, LookupsNeverInsert) {
  OrderedMap<int, Ref<int>> map{{5, makeRef<int>(1)}, {2, nullptr}};
  // The absent key 3 gives an empty reference, and dereferencing that throws.
  EXPECT_THROW(*valueOr(map, 3), Error);
  EXPECT_EQ(findIn(map, 3), nullptr);
  // Insertion order is kept, and 3 is still absent after both lookups.
  EXPECT_THAT(keysOf(map), ElementsAre(5, 2));
}

// Both ways of hashing, the processor's own instructions where it has them and the portable steps.
// One holder at a time, even within one program, and the next once it has gone; a file that cannot be made holds
// nothing and keeps nobody out.
TEST(FileHold, IsHadByOneHolderAtATime) {
  const TestFolder folder("hold");
  const auto file = folder / "in-use.lock";
  std::optional<files::Hold> first = files::Hold::take(file);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_FALSE(files::Hold::take(file).has_value());
  first.reset();
  // The hold taken here is a temporary, released at the end of the statement.
  EXPECT_TRUE(files::Hold::take(file).has_value());
  const auto nowhere = folder / "missing" / "in-use.lock";
  // `unheld` stays alive through the next take of the same path, which must succeed all the same.
  const auto unheld = files::Hold::take(nowhere);
  EXPECT_TRUE(unheld.has_value());
  EXPECT_TRUE(files::Hold::take(nowhere).has_value());
}

TEST(Digest, MatchesThePublishedVectors) {
  for (const bool usesInstructions : {true, false}) {
    SCOPED_TRACE(usesInstructions ? "the processor's instructions" : "the portable steps");
    digest::useProcessorInstructions(usesInstructions);
    EXPECT_EQ(digest::sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(digest::sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes leave too little room in a 64-byte block for the padding and length, so a
    // second block is needed.
    EXPECT_EQ(digest::sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // A million bytes fill exactly 15625 blocks, so the padding gets a block to itself.
    EXPECT_EQ(digest::sha256(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    EXPECT_EQ(digest::hmacSha256("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // A key of 131 bytes is longer than a block, so HMAC hashes it before use.
    EXPECT_EQ(digest::hmacSha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First"),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    EXPECT_TRUE(digest::sameSecret("a1", "a1"));
    EXPECT_FALSE(digest::sameSecret("a1", "a2"));
    // A matching prefix is not enough; the lengths must agree too.
    EXPECT_FALSE(digest::sameSecret("a1", "a10"));
  }
  digest::useProcessorInstructions(true);
}
