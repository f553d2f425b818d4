#pragma once

#include "base/Enum.h"
#include "engine/core/Routine.h"
#include "engine/ui/FigureView.h"
#include "engine/ui/View.h"
#include "util/FSMSystem.h"

/// A hero placed in a facility, as a small figure that stands, strolls about and reacts to a tap.
/// Layout: velkor/FacilityHeroObj.
class FacilityHeroObj final : public ui::View {
 public:
  NAMED_MEMBER_ENUM(HeroSDState, Init, Idle, Move, Action);
  NAMED_MEMBER_ENUM(MovePosition, Center, Left, Right);

  static constexpr float MOVE_SPEED = 1.0f;  // design pixels a frame, whatever the frame's length

  explicit FacilityHeroObj(ui::Node root);

  /// `moveDistance` is the half-width of the roaming range, in the figure's local units.
  void OnCreate(float moveDistance);
  /// Ends once the figure is shown; a place without a hero, or a hero whose figure is missing, stays hidden.
  engine::Routine Build(int heroId, MovePosition movePosition);
  void ChangeState(HeroSDState state);

  HeroSDState currentState() const { return _fsmSystem.getCurrentStateEnum(); }
  int heroId() const { return _heroId; }
  /// Where it stands, in local units: design pixels from the middle of its item.
  float x() const;
  /// Nothing in the game calls it.
  float destination() const;

 private:
  class HeroState;
  class HeroInitState;
  class HeroIdleState;
  class HeroMoveState;
  class HeroActionState;

  void onUpdate() override;
  void OnLoaded(bool isShown);
  float ChooseDestination() const;

  ui::FigureView _heroSD = child("heroSD");
  FSMSystem<HeroSDState> _fsmSystem;
  float _moveDistance = 0;
  MovePosition _movePosition = MovePosition::Center;
  bool _isLoadFinish = false;
  int _heroId = 0;
};
