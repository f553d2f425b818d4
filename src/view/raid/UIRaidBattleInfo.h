#pragma once

#include "util/RemainTimer.h"
#include "view/raid/SlotRaidBossHeart.h"

struct RaidBattleInfo;

/// Draws one summoned raid boss into whichever of these widgets the layout below its item has.
class UIRaidBattleInfo final : public ui::View {
 public:
  explicit UIRaidBattleInfo(ui::Node root);

  /// `completeCb` runs when the raid's time is up.
  void Init(Callback<> completeCb) { _completeCb = std::move(completeCb); }
  void OnActivate(const RaidBattleInfo& raid);
  /// Stops the countdown, which runs on while the widget is merely hidden.
  void OnDeactivate() { _remainTimer.tickOff(); }

 private:
  void BuildBossInfo(const RaidBattleInfo& raid);
  void BuildHp(const RaidBattleInfo& raid);
  void BuildBattleInfo(const RaidBattleInfo& raid);
  void OnTickRemainTimer();
  void OnCompleteRemainTimer();

  ui::Text _tierText = optionalChild("tierText");
  ui::Text _levelText = optionalChild("levelText");
  ui::Text _tierLevelText = optionalChild("tierLevelText");
  ui::Text _bossNameText = optionalChild("bossNameText");
  ui::Image _bossThumb = optionalChild("bossThumb");
  ui::Image _bossAttributeImage = optionalChild("bossAttributeImage");
  ui::Slider _hpSlider = optionalChild("hpSlider");
  ui::Text _hpText = optionalChild("hpText");
  std::vector<ui::Nested<SlotRaidBossHeart>> _heartList;
  ui::Text _timeText = optionalChild("timeText");
  ui::Node _battleObj = optionalChild("battleObj");

  RemainTimer _remainTimer;
  Callback<> _completeCb;
};
