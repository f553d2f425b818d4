#pragma once

#include <string>

#include "control/ui/UIBase.h"
#include "engine/ui/Widgets.h"
#include "game/data/guild/GuildModel.h"

class UIObjEnum;

/// How much of the player's contribution to pay into one research line. One payment never goes past the level that
/// the line is at. Layout: guild/work/PopupGuildResearchMultiPay.
class PopupGuildResearchMultiPay final : public UIBase {
 public:
  explicit PopupGuildResearchMultiPay(ui::Node root);

  static Param makeParam(const Ref<GuildResearchModel>& guildResearchModel) {
    return {{"research_model", guildResearchModel}};
  }
  /// The most that one payment may bring: what the line's level still needs, at most `contribution`; 0 when none.
  static int maxCount(const GuildResearchModel& model, int contribution);
  /// A line's bonus at a level. The battles apply every line's value as a share of the stat, so it reads as a
  /// percentage.
  static std::string valueText(const GuildResearchModel& model, int level);

 private:
  void onCreate() override;
  void onActivate(const Param& param) override;

  void buildInfo();
  void buildSlider();
  void onChangeSlider(float value);
  void onClickDownBtn();
  void onClickUpBtn();
  void onClickConfirmBtn();
  void AfterResearch();

  ui::Nested<UIObjEnum> _contributionEnum = child("contributionEnum");
  ui::Text _nameText = child("nameText");
  ui::Text _descText = child("descText");
  ui::Text _currentLevelText = child("currentLevelText");
  ui::Text _currentValueText = child("currentValueText");
  ui::Text _nextLevelText = child("nextLevelText");
  ui::Text _nextValueText = child("nextValueText");
  ui::Node _levelArrowObj = child("levelArrowObj");
  ui::Text _expText = child("expText");
  ui::Slider _currentExpSlider = child("currentExpSlider");
  ui::Slider _nextExpSlider = child("nextExpSlider");
  ui::Slider _slider = child("slider");
  ui::Text _sliderValueText = child("sliderValueText");
  ui::Button _downBtn = child("downBtn");
  ui::Button _upBtn = child("upBtn");
  ui::Button _confirmBtn = child("confirmBtn");
  int _currentCount = 0;
  int _maxCount = 0;
  Ref<GuildResearchModel> _guildResearchModel;
  int curLevel = 0;
  int curExp = 0;
  int needExp = 0;
};
