#pragma once

#include "control/widgets/UIButtonUtil.h"
#include "game/screens/Soul.h"
#include "view/captain/PageCaptainInfo.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/common/ObjSoul.h"
#include "view/hero/AbilityCard.h"
#include "view/hero/StatPreview.h"
#include "view/widgets/UIObjEnum.h"

class CombatUnitInfo;

struct CaptainAwakenModel;

/// A place for the souls of a hero that the captain's awakening takes.
class SlotCaptainAwakenSoul final : public ui::View, public IUISoulList {
 public:
  using View::View;

  /// One hero cannot fill both slots. `afterSelect` runs after each choice.
  void OnCreate(Handle<SlotCaptainAwakenSoul> otherSlot, Callback<> afterSelect);
  /// Empties the slot.
  void Init(Ref<CaptainAwakenModel> awakenModel);
  int HeroId() const { return _heroId; }

  RefList<HeroModel> heroSoulList() const override;
  int needCount() const override;
  void SelectHero(int heroId) override;

 private:
  bool isLacking() const;

  UIButtonUtil _selectBtn = root();
  ui::Nested<ObjAwakenSoul> _objAwakenSoul = child("objAwakenSoul");
  ui::Text _needCountText = child("enumValueText");
  Callback<> _afterSelect;
  Ref<CaptainAwakenModel> _awakenModel;
  int _heroId = 0;
};

/// The awakening tab: the next step, what it costs in stones, pure souls and two heroes' souls, and the way to the
/// awakening battles.
class PanelCaptainInfoAwaken final : public PanelCaptainInfo {
 public:
  using PanelCaptainInfo::PanelCaptainInfo;

  void OnCreate() override;
  void OnActivate() override;

 private:
  static bool isMaxAwake();

  void BuildAll();
  void BuildStar();
  void BuildAbility();
  void BuildSkill();
  void AfterCaptainPresetChange(const MM::Args&);
  void BuildAwaken();
  void BuildAwakenBtn();
  /// The locale key of the first thing that stands in the way; empty when the captain can awaken.
  std::string_view refusal() const;
  void OnClickAwakenBtn();
  void AfterAwaken();
  void AfterAwakenResult();
  void OnClickAwakenBattleBtn() const;

  ui::Button _awakenBattleBtn = child("awakenBattleBtn");
  ui::Nested<UIObjEnum> _awakenStoneObj = child("awakenStoneObj");
  ui::Nested<UIObjEnum> _pureSoulObj = child("pureSoulObj");
  ui::Text _nextText = child("nextGradeText");
  ui::Nested<ObjHeroGradeGrid> _gradeGrid = child("nextGradeGrid");
  ui::Nested<StatPreview> _stats = child("stats");
  ui::Nested<AbilityCard> _carryingEffect = child("ability");
  ui::Image _skillIconImage = child("skillBtn");
  ui::Button _skillBtn = child("skillBtn");
  ui::Node _awakenObj = child("awakenObj");
  ui::Text _needPureSoulText = child("needPureSoulText");
  ui::Text _needAwakenStoneText = child("needAwakenStoneText");
  ui::Nested<SlotCaptainAwakenSoul> _slotAwakenSelect1 = child("slotAwakenSelect1");
  ui::Nested<SlotCaptainAwakenSoul> _slotAwakenSelect2 = child("slotAwakenSelect2");
  UIButtonUtil _awakenBtn = child("awakenBtn");
  // The awakening that the tab offers, as its preview shows it: the result popup shows the same figures, although the
  // reply also raises the awakening's crew bonus, which the captain shares.
  Ref<CombatUnitInfo> _nextUnitInfo;
  bool _isWaitingForResult = false;
};
