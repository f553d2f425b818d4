/*
 * Drives whole cutscenes through the interface and checks that control returns to the stage
 * however a scene ends: played out, skipped, missing or badly scripted. The fixture starts a
 * veteran driver, and its destructor fails a test that leaves a problem untaken. Scenes begin
 * through CutsceneLogic or from the story page, and most tests finish in expectTheGameBack. The
 * boss chapter has a driver of its own, as it has to be reached by playing.
 */
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "drive/Driver.h"
#include "engine/ui/Display.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/CutsceneLogic.h"
#include "support/Testing.h"
#include "util/CSave.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// The first chapter: a block of one line, then a line, a choice of two answers, and a finishing line for each.
constexpr int Chapter = ContentsDataSet::NEXT_PROLOGUE_ID;

Ref<DialogueModel> line(int id) { return ContentsDataSet::GetCutsceneDialogueModel(Chapter, id); }

struct Cutscene : testing::Test {
  Cutscene() { driver.start(); }
  // Taking the problems also empties the list, so a test that expects one takes it first and only
  // surprises are left here.
  ~Cutscene() override { EXPECT_THAT(driver.takeProblems(), IsEmpty()); }

  // The end of the scene is not enough: the stage must be running, its home button free to tap and
  // the music unmuted.
  void expectTheGameBack() {
    driver.waitUntil([] { return !ContentsDataSet::isCutscenePlaying(); }, "the cutscene's end", 60);
    driver.waitUntil([&] { return CombatMain::isPlaying() && driver.canTap("BottomMenu/homeBtn"); }, "the stage");
    EXPECT_FALSE(SoundManager::GetMute(SoundManager::SoundType::BGM));
  }

  void readUpToTheChoice() {
    CutsceneLogic::CutscenePlay(Chapter, true);
    while (!driver.canTap("Cutscene/answer0")) driver.tap("Cutscene/coverBtn");
  }

  drive::Driver driver{{.veteran = true}};
};

}  // namespace

TEST_F(Cutscene, EveryOneOfTheStoryPlaysToItsEnd) {
  // Nothing is tapped in this test, so auto has to carry each scene along, through its choices
  // too.
  CSave::SetInt("dialogue_auto", 1);
  for (const auto& cutscene : ContentsDataSet::GetCutsceneModelList()) {
    SCOPED_TRACE(cutscene->id);
    CutsceneLogic::CutscenePlay(cutscene->id, true);
    expectTheGameBack();
  }
}

TEST_F(Cutscene, AMissingOneGivesTheGameBack) {
  CutsceneLogic::CutscenePlay(777, true);
  expectTheGameBack();
  EXPECT_THAT(driver.takeProblems(), Contains(HasSubstr("[Cutscene 777] is NOT EXIST")));
}

TEST_F(Cutscene, AScriptThatLeadsNowhereEndsItsBlock) {
  CSave::SetInt("dialogue_auto", 1);
  // Each fault edits the models that the scene then plays, and none is undone, so the later rounds
  // run with the earlier faults still in place.
  const std::function<void()> faults[] = {
      [] { line(4)->is_finish = line(5)->is_finish = false; },
      [] { line(2)->contentType = DialogueModel::ContentType::Select; },  // without answers
      [] {
        line(1)->is_finish = false;
        line(1)->next_id = 99;
      }};
  for (const auto& spoil : faults) {
    spoil();
    CutsceneLogic::CutscenePlay(Chapter, true);
    expectTheGameBack();
  }
}

TEST_F(Cutscene, ThePlayersNameIsTypedLiterally) {
  // The name holds a size tag, which has to show as plain characters instead of styling the text.
  PlayerDataSet::player()->name = "<size=90>Kit";
  CSave::SetInt("dialogue_auto", 1);
  CutsceneLogic::CutscenePlay(1, true);
  driver.expectText("Cutscene/dialogueText", "Captain <size=90>Kit!");
  driver.tap("Cutscene/skipBtn");
  driver.tap("Cutscene/skipPopup/yesBtn");
  expectTheGameBack();
}

TEST_F(Cutscene, OnlyAnAnswerGetsPastAChoice) {
  readUpToTheChoice();
  ui::Display::tap({360, 500});
  // Two taps put auto back as it was, and the wait gives a late advance time to show itself.
  driver.tap("Cutscene/autoToggle");
  driver.tap("Cutscene/autoToggle");
  driver.wait(5);
  ASSERT_TRUE(driver.canTap("Cutscene/answer0"));

  driver.tap("Cutscene/autoToggle");
  driver.expectText("Cutscene/dialogueText", "Hold on to your hat");
}

TEST_F(Cutscene, TheStoryPageReplaysOneAndTheBackKeyOnlyClosesTheSkipQuestion) {
  driver.open(UI::Type::Story);
  driver.tap("Story/specialStoryToggle");
  driver.tap("Story/scroll/1");
  driver.tap("Story/playBtn");
  driver.tap("Cutscene/skipBtn");
  // Back answers the skip question alone, so scene 10002 is still the one playing.
  driver.back();
  EXPECT_EQ(ContentsDataSet::playCutsceneId(), 10002);

  driver.tap("Cutscene/skipBtn");
  driver.tap("Cutscene/skipPopup/yesBtn");
  driver.tap("Story/closeBtn");
  expectTheGameBack();
  EXPECT_THAT(driver.network().sentTo("contents/view_cutscene"), IsEmpty());
}

TEST(StoryBoss, ItsChapterPlaysAndTheVoyageGoesOn) {
  drive::Driver driver({});
  driver.start();
  const auto isBossUnlocked = [] { return CombatMain::m_curStageIdx() > 10; };
  driver.waitUntil(isBossUnlocked, "the first boss", 300);
  driver.open(UI::Type::StageMainBoss);
  driver.tap("StageMainBoss/battleBtn");
  driver.expect(UI::Type::ReturnLevelUp, 60);
  driver.wait(3);
  driver.back();
  driver.expectText("Cutscene/dialogueText", "That ram");
  driver.tap("Cutscene/skipBtn");
  driver.tap("Cutscene/skipPopup/yesBtn");
  // The time is read after the skip, so only a clock that is running again can pass it by more
  // than 1.
  const double resumedAt = CombatMain::gameTime();
  driver.waitUntil([&] { return CombatMain::gameTime() > resumedAt + 1; }, "the voyage to go on");
  EXPECT_THAT(driver.takeProblems(), IsEmpty());
}

// A choice of two answers offers both and hides the slot left over.
TEST_F(Cutscene, AChoiceOffersEachOfItsAnswersAndHidesTheRest) {
  readUpToTheChoice();
  EXPECT_TRUE(driver.canTap("Cutscene/answer1"));
  EXPECT_FALSE(driver.canTap("Cutscene/answer2"));
}
