/*
 * Previews the boss of a floor and, where there is one, its reward, for the fly island, the soul
 * dungeon and the tower. The "state" parameter selects the mode and so decides which other
 * parameters are needed. Each mode looks up its own tables, then fills the same texts, figure and
 * reward slot.
 */
#include "control/ui/UIMeta.h"
#include "game/combat/scene/HeroManager.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/fly_island/PlayerFlyIsland.h"
#include "game/data/soul_dungeon/PlayerSoulDungeon.h"
#include "game/data/tower/TowerModel.h"
#include "game/data_set/FlyIslandDataSet.h"
#include "game/data_set/SoulDungeonDataSet.h"
#include "game/data_set/TowerDataSet.h"
#include "game/screens/BattleInfo.h"
#include "util/Log.h"
#include "view/reward/SlotResultReward.h"

namespace {

/// The boss of a floor and its reward.
class PopupMonsterInfo final : public UIBase, public PopupMonsterInfoScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _confirmBtn.onClick(this, &PopupMonsterInfo::onBack);
  }

  void onActivate(const Param& param) override {
    const auto state = param.get<GameMode>("state");
    // An earlier activation may have hidden the figure because a row was lacking. The soul
    // dungeon's branch does not set its visibility, so it relies on this line.
    _bossSD.setActive(true);
    if (state == GameMode::Island) BuildFlyIsland(param.get<int>("fly_island_id"), param.get<int>("floor"));
    if (state == GameMode::SoulDungeon) BuildSoulDungeon(param.get<int>("soul_dungeon_id"));
    if (state == GameMode::Tower) BuildTower(param.get<int>("floor"));
  }

 private:
  /// A table that lacks the floor or its island leaves out what it lacks, and says so.
  void BuildFlyIsland(int islandId, int floorNumber) {
    const auto floor = FlyIslandDataSet::GetFloorModel(islandId, floorNumber);
    // The lookups are chained, so a missing floor also gives no island. If only the island is
    // missing, the boss still appears with its name, but the place is empty and the reward is
    // hidden.
    const auto island = floor ? floor->getModel() : nullptr;
    if (!island) Log::w(fmt::format("floor {} of fly island {} has no row. check this out", floorNumber, islandId));
    BuildTexts(floor ? floor->getBossName() : "", island ? island->getName() : "", island != nullptr);
    if (island) {
      _rewardSlot->BuildInfo(island->rewardType, 0, FlyIslandDataSet::GetRewardAmount(*floor));
      // The amount text lies inside the reward slot, so it is set after BuildInfo to have the last
      // word there.
      _rewardAmountText.set(FlyIslandDataSet::GetRewardAmountStr(*floor));
    }
    _bossSD.setActive(floor != nullptr);
    if (floor) SDManager::SetMonsterSkeletonGraphic(_bossSD, floor->monster_id, false);
  }

  void BuildSoulDungeon(int dungeonId) {
    BuildTexts(SoulDungeonDataSet::GetName(dungeonId), "", false);
    // The opponent here is a hero and not a monster, so the figure is set up by HeroManager with
    // the dungeon's current hero.
    HeroManager::setHeroSkeletonGraphic(_bossSD, SoulDungeonDataSet::playerSoulDungeon()->currentHeroId(dungeonId));
  }

  /// A table that lacks the floor, its boss or the boss's looks leaves out what it lacks, and says so.
  void BuildTower(int floorNumber) {
    const auto floor = TowerDataSet::getTowerModel(floorNumber);
    const auto boss = floor ? TowerDataSet::GetBossModel(floor->boss_id) : nullptr;
    // Each step is tried only if the one before it succeeded, so looks being set means that floor
    // and boss are set too. That is why the boss's name can be read on the strength of looks
    // alone.
    const auto looks = boss ? boss->GetResourceModel() : nullptr;
    if (!looks) Log::w(fmt::format("the boss of tower floor {} has no row. check this out", floorNumber));
    BuildTexts(looks ? boss->GetName() : "", "", floor != nullptr);
    // The reward needs only the floor, so it is shown even when the boss or its looks are missing.
    if (floor) _rewardSlot->BuildInfo(floor->rewardType, floor->reward_id, floor->rewardValue);
    _bossSD.setActive(looks != nullptr);
    if (looks) SDManager::SetMonsterSkeletonGraphic(_bossSD, *looks, false);
  }

  void BuildTexts(const std::string& name, const std::string& place, bool hasReward) {
    _nameText.set(name);
    _stageText.set(place);
    // Only the visibility is set here. The callers fill the slot themselves, and only when they
    // passed true.
    _rewardObj.setActive(hasReward);
  }

  ui::Text _nameText = child("nameText");
  ui::Text _stageText = child("stageText");
  ui::FigureView _bossSD = child("bossSD");
  ui::Node _rewardObj = child("rewardObj");
  ui::Nested<SlotResultReward> _rewardSlot = child("rewardSlot");
  ui::Text _rewardAmountText = child("rewardSlot/amountText");
  ui::Button _confirmBtn = child("confirmBtn");
};

const auto registered = UIMeta::popup<PopupMonsterInfo>(UI::Type::MonsterInfo, "battle/PopupMonsterInfo")
                            .sample([] { return PopupMonsterInfo::makeFlyIslandParam(1, 1); })
                            .add();

}  // namespace
