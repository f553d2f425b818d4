#pragma once

#include "control/widgets/UIButtonUtil.h"
#include "view/equipment/SlotEmblem.h"
#include "view/equipment/SlotEquip.h"
#include "view/hero/HeroAbilities.h"
#include "view/hero/LevelUp.h"
#include "view/hero/PanelHeroInfo.h"

/// The hero at a glance. A tap on its button buys one level, and a long press offers many.
class PanelHeroInfoLevelup final : public PanelHeroInfo, LevelUpControls::Owner {
 public:
  using PanelHeroInfo::PanelHeroInfo;

  /// Has the guide arrow point at `target` while its mission asks for hero levels, of the hero `heroId` where it asks
  /// for them across the party; `target` of no hero leads to the first.
  static void markForGuide(ui::Node target, int heroId = 0);

  void OnCreate() override;
  void OnActivate() override;

 private:
  Ref<const Climber> climber() const override;
  void PlayLevelUp(int level) override;
  void AfterLevelUpOne(bool isSuccess) override { AfterReply(isSuccess); }
  void AfterLevelUp(bool isSuccess) override;
  void AfterResetLevel(RefList<ResultItem> refund) override;

  int level() const;

  void BuildHaveLevelInfo();
  void BuildEquipment();
  void AfterReply(bool isSuccess);

  void OnClickInfoBtn() const;
  void OnClickEmblem() const;

  LevelUpControls _controls{root()};
  ui::Button _infoBtn = child("infoBtn");
  ui::Clip _levelUpPanelEffect = child("levelUpPanelEffect");
  ui::Clip _levelUp20PanelEffect = child("levelUp20PanelEffect");
  ui::Nested<HeroAbilities> _abilities = child("abilities");
  OrderedMap<Morvek::EquipPart, ui::Nested<SlotEquipMount>> _equipSlots = childrenOf("equipSlots");
  ui::Nested<SlotEmblem> _slotEmblem = child("slotEmblem");
};

/// How to open `UI::Type::HeroLevelUp`. The panel hears how the popup's request went.
struct PopupHeroInfoLevelUpScreen {
  static Param MakeParam(int heroId, Callback<bool> afterLevelUp) {
    return {{"hero_id", heroId}, {"panel_hero_info_levelup", std::move(afterLevelUp)}};
  }
};
