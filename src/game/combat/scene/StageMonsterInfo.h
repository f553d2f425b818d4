#pragma once

#include <cstdint>
#include <optional>

#include "engine/animation/Tween.h"
#include "game/combat/scene/HpSlider.h"

class StageData;

/// The piece of the stage HUD with the stage's name, the target's health and the time left. Before `Init` the static
/// operations only warn.
class StageMonsterInfo final : public ui::View {
 public:
  using View::View;

  /// Whether the stage panel is up. Nothing in the game calls it.
  static bool isInit();
  static void SetStageIdx(const StageData& data);
  /// Null empties the bars.
  static void SetTargetUnit(CombatUnit* unit);
  static void UpdateTargetHpRatio(const CombatUnit& target);

  void Init();

  void onUpdate() override;

 private:
  void InitTimeSlider();
  /// Only when it changes, since the bar is set every frame.
  void SetTimeColor(uint32_t color);

  ui::Text m_stageNameText = child("stageNameText");
  ui::Text m_stageIdxText = child("stageIdxText");
  ui::Slider m_timeSlider = child("timeSlider");
  ui::Nested<HpSlider> m_hpSlider = child("hpSlider");
  bool isTimerOn = false;
  engine::Tween timeFillUp;
  std::optional<uint32_t> m_timeColor;  // as the time bar shows it
};
