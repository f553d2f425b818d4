// Holds the sandbox's tables against the figures: a missing animation or event would hang a battle.

#include <map>
#include <set>

#include "base/Text.h"
#include "control/resource/ResourceManager.h"
#include "engine/animation/Pose.h"
#include "engine/world/Catalog.h"
#include "engine/world/Prefab.h"
#include "game/combat/scene/BossControllers.h"
#include "sandbox/core/Content.h"
#include "support/Testing.h"

namespace {

using engine::Figure;

/// Animations, each as "name" or as "name:event".
using Repertoire = std::string_view;
// What any fighting unit needs, be it hero, captain or monster. "attack:atk_eff" asks for the
// animation attack with the event atk_eff in it.
constexpr Repertoire Fighter =
    "idle attack:atk_eff skill:skill_eff damage damage2 dead stun sleep petrification promote";
// Asked of heroes and captains on top of the fighter's list; monsters do without it.
constexpr Repertoire Knight = "shock idle_general idle_armed move move_general revive";
constexpr Repertoire Captain =
    "skill_tanker:skill_eff skill_meleedealer:skill_eff skill_rangedealer:skill_eff skill_supporter:skill_eff greet "
    "clap lookaround sit_ground sit_drink eat scratch chesthit tremble_despair tremble_kneel tremble_point angry cheer "
    "depress";

// Demands that there are rows, because the tests loop over them and an empty table would pass with
// nothing checked. It returns a reference into the table, not a copy.
const Json::Array& rowsOf(std::string_view table, std::string_view member) {
  const auto& rows = sandbox::Content::sample().table(table).at(member).elements();
  EXPECT_FALSE(rows.empty()) << member;
  return rows;
}

// Splits a list at its spaces and each entry at its colon: "idle" gives one name and ends with the
// check that the animation exists, while "attack:atk_eff" gives two and goes on to the event. A
// figure or animation that is not found ends this call alone, so the caller still checks its other
// figures.
void expectPlays(const std::string& key, std::initializer_list<Repertoire> repertoires) {
  const auto figure = Figure::find(key);
  ASSERT_TRUE(figure) << key;
  for (const Repertoire repertoire : repertoires) {
    for (const auto& wanted : text::split(repertoire, " ")) {
      const auto names = text::split(wanted, ":");
      const auto clip = figure->animation(names.front());
      ASSERT_TRUE(clip) << key << " lacks " << wanted;
      if (names.size() == 1) continue;
      // The event must occur exactly once in the clip: with none the blow would never come, and
      // with two it would come twice.
      EXPECT_EQ(std::ranges::count(clip->events, names.back(), &engine::Clip::Event::name), 1) << key << " " << wanted;
    }
  }
}

void expectSprite(std::string_view atlas, const std::string& name) {
  EXPECT_TRUE(ResourceManager::findSprite(atlas, name)) << atlas << " " << name;
}

engine::Object& instanceOf(const std::string& prefabKey) { return engine::Prefab::find(prefabKey)->instantiate(); }

// Reads the key from the skeleton of an instantiated prefab, so it is the figure that the prefab
// really shows and not what a table says of it.
std::string figureIn(const std::string& prefabKey) {
  return instanceOf(prefabKey).getInChildren<engine::Skeleton>()->figure()->key;
}

/// The figure of the row's prefab, which has to be the one that screens show.
std::string figureOf(const Json& row) {
  // A mismatch is reported, but the prefab's own figure is returned all the same, so the checks
  // that follow are made on what a battle would use.
  const auto key = figureIn(row.at("prefab_key").text());
  EXPECT_EQ(key, row.at("skeleton_key").text());
  return key;
}

// Finds a boss's prefab, figure and pictures by its monster_id, since the boss tables do not hold
// them. An id without a row throws, which fails the test instead of leaving an empty row to be
// checked.
Json resourceOf(const Json& boss) {
  for (const Json& row : rowsOf("stage", "monster_resource_model")) {
    if (row["monster_id"].asInt() == boss["monster_id"].asInt()) return row;
  }
  throw Error("No monster for {}", boss.dump());
}

/// Missing sprites and figures are reported as warnings.
class FigureContent : public testing::Test {
  // Runs after each test body, so a test can fail on a warning without an expectation of its own.
  void TearDown() override {
    EXPECT_THAT(_log.warnings, testing::IsEmpty());
    EXPECT_THAT(_log.errors, testing::IsEmpty());
  }

  LogCapture _log;
};

TEST_F(FigureContent, EveryPartThatAnAnimationSwapsInIsDrawn) {
  for (const auto& key : Figure::catalog().keys()) {
    const auto figure = Figure::find(key);
    // Poses the figure along each animation in steps of 0.1 seconds, from 0 up to its length.
    // There is nothing to expect here: a part that cannot be drawn logs a warning, and TearDown
    // turns that into a failure.
    engine::Pose pose(*figure);
    for (const auto& [name, clip] : figure->animations) {
      for (float time = 0; time <= clip->length; time += 0.1f) pose.apply(*clip, time);
    }
  }
}

TEST_F(FigureContent, EveryHeroSkinFightsAndHasItsOwnLookAndPictures) {
  std::set<std::string> looks;
  for (const Json& row : rowsOf("hero", "hero_skin_model")) {
    const auto key = figureOf(row);
    expectPlays(key, {Fighter, Knight});
    const Json definition = Figure::catalog().find(key);
    // A look is the parts and the palette taken together. Two skins may share one of them, but
    // insert refuses a pair that is already in the set.
    EXPECT_TRUE(looks.insert(definition["parts"].dump() + definition["palette"].dump()).second) << key;

    const int hero = row["hero_id"].asInt(), skin = row["skin_id"].asInt();
    // Skin 0 goes by the hero's number alone: hero 12 has the name "12", and its skin 3 the name
    // "12_3".
    const auto name = skin == 0 ? fmt::format("{}", hero) : fmt::format("{}_{}", hero, skin);
    expectSprite(AtlasName::HERO_THUMBNAIL, "thum_" + name);
    EXPECT_EQ(figureIn("illust/Illust_Full_" + name + ".prefab"), key);
    // The last number runs from 1 to 5 with the hero's: hero 12 has 1 + 12 % 5 = 3, so
    // "Dialog_Thum_12_3".
    expectSprite(AtlasName::DIALOG_THUMBNAIL, fmt::format("Dialog_Thum_{}_{}", hero, 1 + hero % 5));
  }
}

TEST_F(FigureContent, EveryChoiceOfTheCaptainsLookIsDrawn) {
  for (const Json& row : rowsOf("captain", "captain_skin_model")) {
    for (const auto column : {"skeleton_male_key", "skeleton_female_key"}) {
      expectPlays(row.at(column).text(), {Fighter, Knight, Captain});
    }
    expectSprite(AtlasName::CAPTAIN_SKIN, "captain_thum_" + row["id"].text());
  }
  // Hair is drawn in two regions, front and back, and the eye in one, so the hair styles are gone
  // through twice.
  const std::pair<std::string, std::string> regions[] = {{"hair", "front"}, {"hair", "back"}, {"eye", "eye"}};
  for (const auto& [kind, region] : regions) {
    for (const Json& style : rowsOf("captain", "style_" + kind + "_model")) {
      expectSprite(AtlasName::CUSTOMIZE, style["img_key"].text());
      // Starts empty for each style and region: the colours of one style must differ from each
      // other, while two styles may share a drawing.
      std::set<std::vector<std::string>> drawings;
      for (const Json& color : rowsOf("captain", "color_model")) {
        // The colours of hair and eyes are in one table, so those of the other kind are passed
        // over.
        if (color["type"].text() != kind) continue;
        const auto name = fmt::format("{}_{}_{}", style["name"].text(), region, color["key"].text());
        const auto sprite = engine::Sprite::find("captain", name);
        // The order matters: a sprite that was not found ends the condition before its drawing is
        // read.
        EXPECT_TRUE(sprite && drawings.insert(sprite.drawing().layers).second) << name;
      }
    }
  }
  for (const Json& style : rowsOf("captain", "style_weapon_model")) {
    for (const auto region : {"_weapon", "_effect"}) expectSprite("captain", style["name"].text() + region);
  }
}

TEST_F(FigureContent, TheLookEditorPreviewsEachStyleOnACaptainOfItsGender) {
  for (const auto kind : {"hair", "eye"}) {
    for (const Json& style : rowsOf("captain", fmt::format("style_{}_model", kind))) {
      const Json preview = Figure::catalog().find("look_" + style["img_key"].text());
      const Json captain = Figure::catalog().find("captain_" + text::lower(style["gender"].text()));
      ASSERT_TRUE(preview) << style["img_key"].text();
      // Compares the body alone, as that part goes by gender, while the hair or eyes are what the
      // preview is there to vary.
      EXPECT_EQ(preview["parts"]["body"], captain["parts"]["body"]) << style["img_key"].text();
    }
  }
}

TEST_F(FigureContent, EveryMonsterAndFamiliarFightsAndHasItsPictures) {
  for (const Json& row : rowsOf("stage", "monster_resource_model")) {
    expectPlays(figureOf(row), {Fighter});
    expectSprite(AtlasName::MONSTER_THUMBNAIL, row["thumb_key"].text());
  }
  // Familiars are held to less than a fighter: idle and an attack with its hit event, with no
  // skill, damage or death.
  for (const Json& row : rowsOf("familiar", "familiar_skin_model")) expectPlays(figureOf(row), {"idle attack:atk_eff"});
  for (const Json& row : rowsOf("familiar", "familiar_model")) {
    for (const auto prefix : {"Familiar_Thum", "Familiar_Thum_cut"}) {
      // The picture's number is the tier but at least 1, so a familiar of tier 0 uses the picture
      // of tier 1.
      expectSprite(AtlasName::HERO_THUMBNAIL,
                   fmt::format("{}_{}_{}", prefix, row["id"].asInt(), std::max(row["tier"].asInt(), 1)));
    }
  }
  for (const auto unit : {"minercat", "magicitecrystal"}) {
    expectPlays(figureIn(fmt::format("unit_prefab/hero/{}.prefab", unit)), {Fighter});
  }
}

// Each monster is drawn as itself: no two monsters share a figure, and the wasteland's Steel Golem is a monster of its
// own rather than one of the voyage's and the tower's bosses under another name.
TEST_F(FigureContent, EachMonsterIsDrawnWithAFigureOfItsOwn) {
  std::map<std::string, int> drawnFor;
  for (const Json& row : rowsOf("stage", "monster_resource_model")) {
    // When the figure is already in the map, emplace keeps the old entry and returns it, so the
    // message can name both monsters.
    const auto [drawn, isNew] = drawnFor.emplace(row["skeleton_key"].text(), row["monster_id"].asInt());
    EXPECT_TRUE(isNew) << drawn->first << " draws monsters " << drawn->second << " and " << row["monster_id"].asInt();
  }
  // Gathers the bosses of both tables, which name the same id differently: boss_id for the stages,
  // monster_id for the tower.
  std::set<int> bosses;
  for (const Json& row : rowsOf("stage", "stage_boss_model")) bosses.insert(row["boss_id"].asInt());
  for (const Json& row : rowsOf("tower", "tower_boss_model")) bosses.insert(row["monster_id"].asInt());
  for (const Json& boss : rowsOf("wasteland", "boss_model")) {
    EXPECT_FALSE(bosses.contains(boss["monster_id"].asInt())) << "the wasteland's boss " << boss["monster_id"].asInt();
    EXPECT_EQ(resourceOf(boss)["skeleton_key"].text(), "steel_golem");
  }
}

TEST_F(FigureContent, WastelandAndGuildBossesHaveTheirSecondForms) {
  for (const Json& boss : rowsOf("wasteland", "boss_model")) {
    const Json row = resourceOf(boss);
    EXPECT_TRUE(instanceOf(row["prefab_key"].text()).getInChildren<WastelandBossController>());
    // Only the second form is asked for here; the fighter's animations of these figures are
    // covered by the test that goes through all the monster rows.
    expectPlays(figureOf(row), {"off_idle on off bsk bsk_idle bsk_attack:atk_eff"});
  }
  for (const Json& boss : rowsOf("guild_boss", "monster")) {
    const Json row = resourceOf(boss);
    EXPECT_TRUE(instanceOf(row["prefab_key"].text()).getInChildren<GuildBossController>());
    expectPlays(figureOf(row), {"init"});
    // The purified form is a figure of its own under the first one's key with a suffix. It needs
    // an idle too, since the boss stands in this figure once the swap is done.
    expectPlays(figureOf(row) + "_purified", {"idle Purification:purification_fx"});
    expectSprite(AtlasName::MONSTER_THUMBNAIL, "monster_full_guildboss_" + boss["monster_id"].text());
  }
}

}  // namespace
