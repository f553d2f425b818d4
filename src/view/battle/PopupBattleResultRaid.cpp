/*
 * Shows the outcome of a raid battle: the boss's hearts and health, lines of text about what the
 * player achieved, and up to four kinds of reward. All of it comes from what RaidDataSet holds
 * about the last battle, apart from the sweep flag in the parameters. Activation draws the hearts
 * as they stand after the battle, and the following step plays the break of the heart just lost,
 * so the row has to be built first.
 */
#include "game/data/player/Player.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/RaidDataSet.h"
#include "game/screens/Raid.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/battle/BossGauge.h"
#include "view/battle/UIBattleResultBase.h"
#include "view/raid/SlotRaidBossHeart.h"

namespace {

// Of RaidDataSet::BattleHeartState.
constexpr int BrokeAHeart = 1;
// Both states count as a broken heart in hasBrokenHeart, but each has its own line in stateDesc.
constexpr int FinishedTheBoss = 2;

class PopupBattleResultRaid final : public UIBattleResultBase, public PopupBattleResultRaidScreen {
 public:
  using UIBattleResultBase::UIBattleResultBase;

  void onActivate(const Param& param) override {
    UIBattleResultBase::onActivate(param);
    const auto raid = RaidDataSet::BattleRaidInfo();
    // Without raid info the whole boss part is hidden, and the texts and rewards are still built.
    _bossObj.setActive(bool(raid));
    if (raid) BuildBoss(*raid);
    const auto desc = stateDesc(param.get("is_sweep_update", false));
    _stateDescText.set(desc);
    _stateDescText.setActive(!desc.empty());
  }

  void AfterActivate() override {
    UIBattleResultBase::AfterActivate();
    if (!hasBrokenHeart()) return;
    const int broken = RaidDataSet::BattleRaidInfo()->remain_heart_break;
    // The number of hearts left is also the index of the one just lost: with 3 hearts and 2 left,
    // hearts 0 and 1 remain and heart 2 breaks. The bound skips the animation if the layout has no
    // such heart.
    if (broken < countOf(_heartList)) _heartList.at(broken)->Break();
  }

 private:
  static bool hasBrokenHeart() {
    return contains(std::array{BrokeAHeart, FinishedTheBoss}, RaidDataSet::BattleHeartState());
  }

  static std::string stateDesc(bool isSweepUpdate) {
    std::vector<std::string> lines;
    // An empty reward list replaces the heart and sweep lines with the assist line. The clear
    // reward below is checked in either case, so it can follow both.
    if (RaidDataSet::BattleRewardList().empty()) {
      lines.push_back(Locale::get("RAID.BATTLE_END_NO_REWARD_ASSIST"));
    } else {
      if (RaidDataSet::BattleHeartState() == BrokeAHeart) lines.push_back(Locale::get("RAID.BATTLE_END_HEART_BREAKER"));
      if (RaidDataSet::BattleHeartState() == FinishedTheBoss)
        lines.push_back(Locale::get("RAID.BATTLE_END_FINISH_ATTACKER"));
      if (isSweepUpdate) lines.push_back(Locale::get("RAID.BATTLE_END_SWEEP_LEVEL_UP"));
    }
    // The boss beaten was the player's own: what it pays waits to be collected.
    const auto raid = RaidDataSet::BattleRaidInfo();
    if (raid && raid->is_clear && raid->summon_player_id == PlayerDataSet::player()->id) {
      lines.push_back(
          Locale::getValue("RAID.BATTLE_END_CLEAR_REWARD", ZUtil::commaNotation(RaidDataSet::ClearRaidPoint(*raid))));
    }
    // With no lines the join gives an empty string, on which onActivate hides the text.
    return fmt::format("{}", fmt::join(lines, "\n"));
  }

  void BuildBoss(const RaidBattleInfo& raid) {
    SlotRaidBossHeart::BuildRow(_heartList, raid.max_heart_break, raid.remain_heart_break);
    // Once a heart has broken, the bar shows 0 whatever remainHp says, so the health agrees with
    // the heart that breaks.
    const BBNumber remainHp = hasBrokenHeart() ? 0 : raid.remainHp;
    const float ratio = bossHpRatio(remainHp, raid.maxHp);
    _bossHpSlider.set(ratio);
    _bossHpSlider.setText(bossHpText(remainHp, ratio));
  }

  void BuildResultItem() override {
    using enum ResultItem::Target;
    showRewards(RaidDataSet::BattleRewardList(), {{FamiliarMagicite, _rewardSlot},
                                                  {RaidPoint, _raidPointSlot},
                                                  {FriendPoint, _friendPointSlot},
                                                  {SummonStone, _summonStoneSlot}});
  }

  void OnClickConfirmBtn() override {
    enterLobby(GameMode::RaidReady, Party::PartyType::Raid, UI::Type::Raid, PageRaidScreen::MakeParam(true));
  }

  ui::Node _bossObj = child("bossObj");
  ui::Slider _bossHpSlider = child("bossHpSlider");
  std::vector<ui::Nested<SlotRaidBossHeart>> _heartList = childrenOf("heartList");
  ui::Text _stateDescText = child("stateDescText");
  RewardSlot _raidPointSlot = child("rewardSlot2");
  RewardSlot _friendPointSlot = child("rewardSlot3");
  RewardSlot _summonStoneSlot = child("rewardSlot4");
};

const auto registered =
    UIBattleResultBase::row<PopupBattleResultRaid>(UI::Type::BattleResultRaid, "battle/PopupBattleResultRaid").add();

}  // namespace
