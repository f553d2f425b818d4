#include "game/screens/Tutorial.h"

#include <map>

#include "base/Containers.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "engine/core/Routine.h"
#include "game/logic/TutorialLogic.h"
#include "util/LoadingManager.h"

namespace {

const std::map<UI::Type, int>& tutorialsByScreen() {
  using enum UI::Type;
  static const std::map<UI::Type, int> dictionary{{Enchant, 1},
                                                  {PartyEdit, 2},
                                                  {Engine, 3},
                                                  {VelkorFacility, 5},
                                                  {FacilityFormation, 6},
                                                  {ReturnConfirm, 8},
                                                  {HeroInfo, 9},
                                                  {Wasteland, 11},
                                                  {SoulConversion, 13},
                                                  {FlyIsland, 14},
                                                  {Alchemy, 15},
                                                  {EquipInfo, 16},
                                                  {FacilityResearch, 17},
                                                  {Raid, 18},
                                                  {StarryCoast, 19},
                                                  {RelicList, 20},
                                                  {RelicRestore, 21},
                                                  {MagiciteMine, 23},
                                                  {CaptainAwakenBattle, 24},
                                                  {CaptainInfoTrait, 25},
                                                  {Arena, 26},
                                                  {StageMainBoss, 27},
                                                  {VelkorComponent, 28},
                                                  {EngineCore, 29}};
  return dictionary;
}

/// Whether no page or popup lies over the tutorial's screen, such as the voyage log opened over the engine while the
/// tutorial was asked for: its pointer would stand over the popup, at what the popup hides. A tutorial whose screen is
/// gone plays as one whose targets are missing does.
bool isUncovered(int tutorialId) {
  const auto screen = std::ranges::find(tutorialsByScreen(), tutorialId, [](const auto& row) { return row.second; });
  if (screen == tutorialsByScreen().end()) return true;
  const auto inSight = UIManager::activeTypes();
  const auto at = std::ranges::find(inSight, screen->first);
  return at == inSight.end() || std::none_of(std::next(at), inSight.end(), [](UI::Type over) {
           const auto layer = UIMeta::find(over)->layer;
           return layer == UI::Layer::Page || layer == UI::Layer::Popup;
         });
}

void play(int tutorialId) {
  if (UITutorialScreen::instance) UITutorialScreen::instance->Play(tutorialId);
}

/// Lets the player close what covers the screen first, and then plays the tutorial over it.
engine::Routine playOnceUncovered(int tutorialId) {
  co_await engine::until([tutorialId] {
    return isUncovered(tutorialId) && !(UITutorialScreen::instance && UITutorialScreen::instance->isPlaying());
  });
  play(tutorialId);
}

}  // namespace

int TutorialManager::GetTutorialMeta(UI::Type type) { return valueOr(tutorialsByScreen(), type); }

// No touch gets through while the server hears of it; the touch guard goes with the callback, called or dropped.
void UIManager::PlayTutorial(int tutorialId) {
  if (!UITutorialScreen::instance) return;
  playedTutorialId = tutorialId;
  TutorialLogic::ViewTutorial(tutorialId, [veil = LoadingManager::holdTransparent()] {
    if (isUncovered(playedTutorialId)) return play(playedTutorialId);
    engine::startRoutine(playOnceUncovered(playedTutorialId));
  });
}
