/*
 * Drives a small hero figure through a state machine: it stands for a random while, walks to a
 * random spot in its range, stands again, and plays a reaction when tapped. OnCreate has to run
 * before Build, because it registers the states that loading switches to. Build hides the figure,
 * asks for its skeleton and waits on a flag that OnLoaded raises, whether or not there is
 * something to show. The states share the owner's position, range and skeleton through a
 * reference, and onUpdate advances the current one.
 */
#include "view/velkor/FacilityHeroObj.h"

#include <array>

#include "base/Random.h"
#include "engine/core/Clock.h"
#include "game/combat/scene/HeroManager.h"
#include "game/data_set/HeroDataSet.h"

class FacilityHeroObj::HeroState : public FSMState {
 public:
  // The owner keeps its states inside its own state machine, so the reference lasts as long as the
  // state does.
  HeroState(FacilityHeroObj& owner, HeroSDState key) : FSMState(key), obj(owner) {}

 protected:
  const ui::FigureView& graphic() const { return obj._heroSD; }
  // An animation the skeleton lacks is skipped, and the state still runs its course without it.
  void play(const std::string& animation, bool isLoop) const {
    if (graphic().skeleton().hasAnimation(animation))
      HeroManager::playHeroSkeletonGraphicAnim(graphic(), animation, isLoop);
  }

  FacilityHeroObj& obj;
};

class FacilityHeroObj::HeroInitState final : public HeroState {
 public:
  explicit HeroInitState(FacilityHeroObj& owner) : HeroState(owner, HeroSDState::Init) {}
  void OnBegin(const Param&) override { obj.setActive(false); }
  // Leaving Init shows the figure, but a later Build starts from another state, which is why
  // OnLoaded also activates it itself.
  void OnEnd() override { obj.setActive(true); }
};

class FacilityHeroObj::HeroIdleState final : public HeroState {
 public:
  explicit HeroIdleState(FacilityHeroObj& owner) : HeroState(owner, HeroSDState::Idle) {}
  void OnBegin(const Param&) override {
    play(HeroManager::IDLE_GENERAL_ANIM, true);
    _waitTime = Random::shared().range(0.0f, 5.0f);
  }
  void OnUpdate() override {
    // The wait runs on clock time, while walking advances by a fixed step per update.
    _waitTime -= static_cast<float>(engine::Clock::delta());
    if (_waitTime <= 0) obj.ChangeState(HeroSDState::Move);
  }

 private:
  float _waitTime = 0;
};

class FacilityHeroObj::HeroMoveState final : public HeroState {
 public:
  explicit HeroMoveState(FacilityHeroObj& owner) : HeroState(owner, HeroSDState::Move) {}
  void OnBegin(const Param&) override {
    play(HeroManager::MOVE_GENERAL_ANIM, true);
    _destination = obj.ChooseDestination();
  }
  void OnUpdate() override {
    const float x = obj.x();
    const float step = _destination < x ? -MOVE_SPEED : MOVE_SPEED;
    graphic().setProperty("mirror", step < 0);  // faces the way it goes
    // The window is two units wide and a step is one, so the figure cannot jump over its goal.
    // Walking from 0 to 10.4, it stops on the step from 9 to 10, since 10 lies between 9.4 and
    // 11.4.
    if (x + step >= _destination - 1 && x + step <= _destination + 1) obj.ChangeState(HeroSDState::Idle);
    // Uses the x read before the state change, so the last step is still taken.
    obj.root().setProperty("offset", x + step);
  }
  float destination() const { return _destination; }

 private:
  float _destination = 0;
};

class FacilityHeroObj::HeroActionState final : public HeroState {
 public:
  explicit HeroActionState(FacilityHeroObj& owner) : HeroState(owner, HeroSDState::Action) {}
  void OnBegin(const Param&) override {
    static const std::array<std::string, 3> actionAnim{"laugh", "angry", "stun"};
    // Having "laugh" stands for having the whole set; without it there is no entry to wait for.
    _reaction = graphic().skeleton().hasAnimation(actionAnim[0])
                    ? graphic().skeleton().play(0, actionAnim[Random::shared().range(0, 3)], false)
                    : nullptr;
  }
  void OnUpdate() override {
    // A figure without reactions goes back to standing at once.
    if (!_reaction || _reaction->isComplete()) obj.ChangeState(HeroSDState::Idle);
  }
  void OnEnd() override { _reaction = nullptr; }

 private:
  Ref<engine::TrackEntry> _reaction;
};

FacilityHeroObj::FacilityHeroObj(ui::Node root) : View(std::move(root)) {}

void FacilityHeroObj::OnCreate(float moveDistance) {
  _moveDistance = moveDistance;
  _fsmSystem.AddState(std::make_unique<HeroInitState>(*this));
  _fsmSystem.AddState(std::make_unique<HeroIdleState>(*this));
  _fsmSystem.AddState(std::make_unique<HeroMoveState>(*this));
  _fsmSystem.AddState(std::make_unique<HeroActionState>(*this));
  ui::Button(root()).onClick(this, [this] {
    // Taps before loading has finished are ignored, as there may be no skeleton to animate yet.
    if (_isLoadFinish) ChangeState(HeroSDState::Action);
  });
}

engine::Routine FacilityHeroObj::Build(int heroId, MovePosition movePosition) {
  setActive(false);
  _heroId = heroId;
  if (heroId == 0) {
    co_await engine::nextFrame();
    co_return;
  }
  // Lowered before the request; a value left from an earlier hero would end the wait below at
  // once.
  _isLoadFinish = false;
  _movePosition = movePosition;
  // A figure that cannot be shown counts as loaded, so that whoever waits for it goes on.
  const bool hasFigure = HeroDataSet::getHero(heroId) != nullptr;
  if (hasFigure) {
    HeroManager::setHeroSkeletonGraphic(_heroSD, heroId, {.cb = {this, [this] { OnLoaded(true); }}});
  }
  if (!hasFigure || !_heroSD.skeleton().figure()) OnLoaded(false);
  co_await engine::until([this] { return _isLoadFinish; });
}

// The flag is raised last and on both paths, because Build waits for it. A load reported as good
// but without a figure is still hidden.
void FacilityHeroObj::OnLoaded(bool isShown) {
  if (isShown && _heroSD.skeleton().figure()) {
    ChangeState(HeroSDState::Idle);
    setActive(true);
  } else {
    setActive(false);
  }
  _isLoadFinish = true;
}

void FacilityHeroObj::ChangeState(HeroSDState state) { _fsmSystem.ChangeState(state); }

void FacilityHeroObj::onUpdate() { _fsmSystem.Update(); }

float FacilityHeroObj::x() const { return root().number("offset"); }

float FacilityHeroObj::destination() const {
  const auto* move = dynamic_cast<const HeroMoveState*>(_fsmSystem.GetState(HeroSDState::Move));
  // Keeps the last goal after arrival, so it tells where the figure is heading only during Move.
  return move ? move->destination() : 0;
}

float FacilityHeroObj::ChooseDestination() const {
  // With a distance of 100, Right gives 25 to 100, Left gives -100 to -25 and Center the whole
  // -100 to 100. The side ranges leave out the quarter next to the middle.
  const float d = _moveDistance;
  switch (_movePosition) {
    case MovePosition::Right:
      return Random::shared().range(0.25f * d, d);
    case MovePosition::Left:
      return Random::shared().range(-d, -0.25f * d);
    default:
      return Random::shared().range(-d, d);
  }
}
