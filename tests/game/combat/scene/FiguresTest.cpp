/*
 * Compares figures by the drawings they put on screen. A recorder canvas gathers the SVG layers of
 * an object tree into one string, so two looks count as equal when their strings are. The tests
 * load a captain's look or a hero's animation list into a figure, or publish a change of the
 * player's look, then compare those strings or the names of the animations that started.
 */
#include "engine/ui/Display.h"
#include "engine/world/Catalog.h"
#include "engine/world/Prefab.h"
#include "game/combat/scene/HeroManager.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data_set/PlayerDataSet.h"
#include "support/Session.h"
#include "util/MM.h"

namespace {

ui::FigureView figureView() { return ui::Display::canvas().instantiate("kit/Figure"); }

/// The SVG of everything that the object and those below it show.
std::string looksOf(const engine::Object& object) {
  // Pens, the number passed with them and written text are ignored, so a change that reaches only
  // those does not show in the string.
  struct Recorder final : engine::Canvas {
    void draw(const engine::Sprite& sprite, const engine::Pen&, float) override {
      for (const auto& layer : sprite.drawing().layers) svg += layer;
    }
    void write(const std::string&, const engine::TextStyle&, const engine::Pen&) override {}
    std::string svg;
  } recorder;
  engine::drawTree(object, recorder, {});
  return recorder.svg;
}

std::string looksOf(const ui::FigureView& view) { return looksOf(view.stage()); }

TEST(Figures, TheCaptainWearsTheChosenColoursAndDefaultsForUnknownOnes) {
  Session session;
  const auto view = figureView();
  const auto looksWith = [&](int CaptainView::* choice, int id) {
    // A new view with one field changed; the rest keep their defaults. The figure itself is
    // reused, so anything left over from the look before would show up as a difference.
    const auto look = makeRef<CaptainView>();
    (*look).*choice = id;
    SDManager::loadCaptainAssetUI(view, look);
    return looksOf(view);
  };
  const auto plain = looksWith(&CaptainView::hair_color, 301);
  EXPECT_NE(looksWith(&CaptainView::hair_color, 309), plain);
  EXPECT_NE(looksWith(&CaptainView::eye_color, 403), plain);
  EXPECT_EQ(looksWith(&CaptainView::hair_color, 999), plain);
  EXPECT_EQ(looksWith(&CaptainView::hair_idx, 999), plain);
}

TEST(Figures, AHeroPlaysItsListPastAMissingNameAndLoopsTheLast) {
  LogCapture log;
  const auto view = figureView();
  std::vector<std::string> started;
  // Added before the list is handed over, so that the start of its first entry is recorded too.
  view.skeleton().onStarted.add([&](const engine::TrackEntry& entry) { started.push_back(entry.name); });
  HeroManager::setInAppInduceSkeletonGraphic(view, "deckhand", {{"attack", "juggle", "promote", "idle"}});
  stepSeconds(5);
  EXPECT_THAT(started, testing::ElementsAre("attack", "promote", "idle"));
  EXPECT_TRUE(view.skeleton().current()->loops);
  EXPECT_TRUE(log.saw("juggle"));
}

TEST(Figures, OnlyTheFigureThatFollowsThePlayersCaptainChangesWithItsLook) {
  Session session;
  engine::Prefab::catalog().define(Json::parse(R"({"trial_deck": {
      "/follows": {"Skeleton": {}, "PlayerSkinControl": {}},
      "/keeps": {"Skeleton": {}, "CaptainCustomizer": {}}}})"));
  const engine::Object& deck = engine::Prefab::find("trial_deck")->instantiate(engine::Object::root());
  stepFrames();
  const std::string first = looksOf(*deck.find("follows"));
  // Two empty drawings would also be equal, so the comparison below means something only with
  // this.
  EXPECT_THAT(first, testing::Not(testing::IsEmpty()));
  EXPECT_EQ(looksOf(*deck.find("keeps")), first);

  PlayerDataSet::GetPlayerCaptain()->captainView->hair_color = 309;
  // No frame is stepped after this, so the following figure must have changed by the time the call
  // returns.
  MM::pub(MM::Key::captain_custom_change);
  EXPECT_NE(looksOf(*deck.find("follows")), first);
  EXPECT_EQ(looksOf(*deck.find("keeps")), first);
}

}  // namespace
