#pragma once

#include <vector>

#include "control/ui/UIBase.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "game/data/mission/MissionModel.h"
#include "view/common/ObjHeroGradeGrid.h"

struct Hero;
struct HeroModel;

/// The card of a hero, owned or not, or of the captain.
class SlotHeroCard : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static constexpr int CAPTAIN_ID = 10000;

  /// `clickCb` receives the hero's id. A card that opens the hero's page leads the guide there to promote him.
  static Param MakeParam(int heroId, Callback<int> clickCb = {}, bool opensHeroPage = false) {
    return {{"hero_id", heroId}, {"click_cb", clickCb}, {"opens_hero_page", opensHeroPage}};
  }

  /// The guide's goals that a card of this hero, which opens his page, leads to.
  static std::vector<MissionModel::Objective> guideGoals(int heroId);

  /// Empty for a hero that the player does not have.
  Ref<Hero> hero;
  Ref<HeroModel> heroModel;

  void OnCreate() override;
  void OnActivate(const Param& param) override;
  void Refresh() override;

  void SetDisableObj(bool isDimmed) { root().setProperty("dimmed", isDimmed); }
  /// The lists give the tap with the slot's parameters instead. Nothing in the game calls it.
  void SetClickCb(Callback<int> clickCb) { _clickCb = std::move(clickCb); }
  void BuildFavorite();
  const ui::Text& LevelText() const { return _levelText; }
  const ui::Node& ObjRedDot() const { return _objReddot; }

 private:
  void Build();
  void BuildCaptain();
  void BuildHero();
  void OnClickThisBtn() { _clickCb(_heroId); }

  ui::Button _thisBtn = root();
  UITypeSetting _attributeType = root();
  ui::Text _levelText = child("levelText");
  ui::Text _heroNameText = child("heroNameText");
  ui::Image _roleImage = child("roleImage");
  ui::Image _heroImage = child("heroImage");
  ui::FigureView _captainSD = child("captainSD");
  ui::Nested<ObjHeroGradeGrid> _heroGradeObj = child("heroGradeObj");
  ui::Node _objReddot = child("objReddot");
  ui::Node _objFavorite = child("objFavorite");
  int _heroId = 0;
  Callback<int> _clickCb;
  bool _opensHeroPage = false;
};
