#include "game/screens/Tutorial.h"

#include <map>

#include "base/Containers.h"
#include "game/logic/TutorialLogic.h"
#include "util/LoadingManager.h"

int TutorialManager::GetTutorialMeta(UI::Type type) {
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
  return valueOr(dictionary, type);
}

void UIManager::PlayTutorial(int tutorialId) {
  using LoadingManager::LoadingType;
  if (!UITutorialScreen::instance) return;
  playedTutorialId = tutorialId;
  LoadingManager::startLoading(LoadingType::Transparent);
  TutorialLogic::ViewTutorial(tutorialId, [] {
    if (UITutorialScreen::instance) return UITutorialScreen::instance->Play(playedTutorialId);
    LoadingManager::endLoading(LoadingType::Transparent);
  });
}
