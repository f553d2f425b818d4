#pragma once

#include "control/widgets/UIButtonUtil.h"
#include "game/screens/Soul.h"
#include "view/common/ObjHeroGradeGrid.h"
#include "view/common/ObjSoul.h"
#include "view/hero/AbilityCard.h"
#include "view/hero/PanelHeroInfo.h"
#include "view/hero/StatPreview.h"
#include "view/widgets/UIObjEnum.h"

/// The place for the souls of another hero, which the player picks.
class SlotAwakenSelectSoul final : public ui::View, public IUISoulList {
 public:
  using View::View;

  /// One hero cannot fill both slots. `afterSelect` runs after each choice.
  void OnCreate(Handle<SlotAwakenSelectSoul> otherSlot, Callback<> afterSelect);
  /// Empties the slot.
  void Init(Ref<HeroModel> awakenHero, int needCount);
  int HeroId() const { return _heroId; }
  /// The locale key of what is wrong with the choice; empty when nothing is.
  std::string_view refusal() const;

  RefList<HeroModel> heroSoulList() const override;
  int needCount() const override { return _needCount; }
  void SelectHero(int heroId) override;

 private:
  void Build();

  UIButtonUtil _selectBtn = root();
  ui::Nested<ObjAwakenSoul> _objAwakenSoul = child("objAwakenSoul");
  ui::Text _needCountText = child("enumValueText");
  Callback<> _afterSelect;
  Ref<HeroModel> _awakenHero;
  int _needCount = 0;
  int _heroId = 0;
};

/// Previews the hero's next awakening, and buys it with stones and with the souls of three heroes.
class PanelHeroInfoAwaken final : public PanelHeroInfo {
 public:
  using PanelHeroInfo::PanelHeroInfo;

  void OnCreate() override;
  void OnActivate() override;

 private:
  bool isMaxAwake() const;
  /// The next one, or the highest.
  int shownAwake() const;
  /// The locale key of the first thing that is missing; empty when the hero can awaken.
  std::string_view refusal() const;

  void Build();
  void BuildAbility();
  void BuildStar();
  void BuildAwaken();
  void BuildAwakenBtn();
  void OnClickAwakenBtn();
  void AfterAwake() const;

  ui::Nested<UIObjEnum> _soulEnum = child("soulEnum");
  ui::Nested<UIObjEnum> _awakenEnum = child("awakenEnum");
  ui::Nested<StatPreview> _stats = child("stats");
  ui::Text _nextText = child("nextGradeText");
  ui::Nested<ObjHeroGradeGrid> _gradeGrid = child("nextGradeGrid");
  ui::Nested<AbilityCard> _carryingEffect = child("ability");
  ui::Image _skillIconImage = child("skillBtn");
  ui::Button _skillBtn = child("skillBtn");
  UITypeSetting _soulObj = child("soulObj");
  ui::Nested<ObjAwakenSoul> _awakenHeroSoul = child("awakenHeroSoul");
  ui::Text _needAwakenSoulCountText = child("awakenHeroSoul/enumValueText");
  ui::Nested<SlotAwakenSelectSoul> _slotAwakenSelect1 = child("slotAwakenSelect1");
  ui::Nested<SlotAwakenSelectSoul> _slotAwakenSelect2 = child("slotAwakenSelect2");
  ui::Text _awakenStoneCountText = child("awakenStoneCountText");
  UIButtonUtil _awakenBtn = child("awakenBtn");
};

/// How to open `UI::Type::HeroInfoAwakenResult`.
struct PopupHeroInfoAwakenResultScreen {
  static Param MakeParam(int heroId) { return {{"heroId", heroId}}; }
};
