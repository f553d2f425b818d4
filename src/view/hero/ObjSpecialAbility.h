#pragma once

#include "control/widgets/UITypeSetting.h"
#include "engine/ui/View.h"
#include "game/screens/Hero.h"

struct CarryingEffectModel;
struct HeroGradeEffectModel;

/// The icon of an ability, which explains it when tapped. Without a row it is an empty frame.
class ObjSpecialAbility final : public ui::View {
 public:
  using EffectType = PopupToastInfoAbilityScreen::EffectType;
  using View::View;

  void OnCreate();
  void OnActivate(const Ref<HeroGradeEffectModel>& effectModel, int grade, bool isActive);
  void OnActivate(const Ref<CarryingEffectModel>& effectModel, bool isActive);
  void OnActivate(int captainGrade, bool isActive);
  void OnActivateHeroAwaken(const Ref<CarryingEffectModel>& effectModel, int awaken, bool isActive);

 private:
  enum class Look { Inactive, Active, CaptainActive };

  void show(EffectType effectType, int effectId, int grade, engine::Sprite icon, bool isActive);
  void showEmpty();

  ui::Button _thisBtn = root();
  UITypeSetting _activeTypeSetting = root();
  ui::Image _iconImage = child("iconImage");
  Param _toastParam;  // empty while nothing is shown
};

/// The icon of a hero's hidden ability, which explains it when tapped.
class ObjReveal final : public ui::View {
 public:
  using View::View;

  void onCreate();
  void onActivate(int heroId, bool isCollection);
  void ChangeCollectionAwaken(bool isAwaken) { _isAwaken = isAwaken; }

 private:
  ui::Button _thisBtn = root();
  ui::Image _img = child("iconImage");
  int _heroId = 0;
  bool _isCollection = false;
  bool _isAwaken = false;
};
