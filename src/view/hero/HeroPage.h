#pragma once

#include "control/ui/UIBase.h"
#include "control/widgets/LinkedListMove.h"
#include "engine/ui/FigureView.h"
#include "game/combat/scene/HeroManager.h"
#include "game/screens/Hero.h"
#include "view/common/ObjHeroGradeGrid.h"

struct HeroModel;

namespace engine {
struct TrackEntry;
}

/// What the hero info page and the collection's hero page share: the names, the figure, and turning through the
/// opener's list. Layout: hero/HeroStage.
class HeroPage : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override;
  void onActivate(const Param& param) override;

 protected:
  /// Draws the page for the hero that it has turned to.
  virtual void ShowHero(Ref<HeroModel> model) = 0;
  /// An arrow has stepped to `next`.
  virtual void AfterChangeHero(Ref<HeroModel> next, bool /*isRight*/) { ShowHero(std::move(next)); }
  virtual void OnClickMainSDBtn() = 0;
  virtual bool isCollection() const = 0;
  /// The figure has loaded and stands in its idle pose.
  virtual void AfterFigureShown() {}

  void BuildNames();
  /// The idle pose, with the entrance that follows its loading.
  HeroManager::Showing idleShowing();
  /// Plays an animation once and returns to idling. False while the last one still plays.
  bool react(const std::string& animation);

  Ref<HeroModel> _heroModel;
  HeroListSource _iUIHeroInfo;
  ui::FigureView _mainSD = child("mainSD");
  ui::Nested<ObjHeroGradeGrid> _gradeGrid = child("gradeGrid");

 private:
  void standOn(const Ref<HeroModel>& model);
  void AfterPopupStoryHide(const MM::Args& args);
  void AfterMainSDLoading();
  void OnClickStoryBtn();

  ui::Text _nameText = child("stage/heroNameText");
  ui::Text _jobText = child("jobText");
  ui::Text _attributeText = child("attributeText");
  ui::Text _roleText = child("roleText");
  ui::Image _attributeImage = child("stage/attributeImage");
  ui::Image _roleImage = child("stage/roleImage");
  UITypeSetting _attributeType = child("stage");
  ui::Clip _mainSDLoadingFinishTween = child("mainSDLoadingFinishTween");
  ui::Button _mainSDBtn = child("mainSDBtn");
  ui::Button _etcBtn = child("etcBtn");
  ui::Button _storyBtn = child("storyBtn");
  LinkedListMove<Ref<HeroModel>> _heroMove{
      true,
      {this, [this](bool isRight) { AfterChangeHero(_heroMove.CurrentValue(), isRight); }},
      child("leftHeroBtn"),
      child("rightHeroBtn")};
  Ref<engine::TrackEntry> _reaction;
};
