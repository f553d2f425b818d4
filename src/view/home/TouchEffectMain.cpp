/*
 * Plays a pooled particle burst at the point of each pointer press while the shared switch
 * UIManager::isTouchEffect is on. The view turns that switch on when it is attached. An effect
 * goes back to the pool through finishCb, once its particles report that they are done.
 */
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "control/widgets/UIDirection.h"
#include "engine/system/Application.h"
#include "game/logic/ChatLogic.h"
#include "game/scene/UIMain.h"
#include "util/ObjectPool.h"

namespace {

/// Sparkles from the moment that it is shown.
class TouchEffectObj final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    _callbackSystem.addCallback([this] { finishCb(*this); });
  }

  Callback<TouchEffectObj&> finishCb;

 private:
  UIParticleCallback _callbackSystem = root();
};

/// Answers every touch with a small burst.
class TouchEffectMain final : public ui::View {
 public:
  using View::View;

  void onAttached() override {
    UIManager::isTouchEffect = true;
    engine::Application::onPointerDown().add(this, &TouchEffectMain::play);
  }

 private:
  void play(engine::Vec2 point) {
    // With the switch off a press does nothing here, so it does not reset the chat's idle time
    // either.
    if (!UIManager::isTouchEffect) return;
    auto& effect = _objectPool.getObj();
    effect.root().centerOn(point);
    effect.finishCb = [this](TouchEffectObj& finished) { _objectPool.returnObj(finished); };
    ChatLogic::resetChatDeactiveTime();
  }

  SlotPool<TouchEffectObj> _objectPool{root()};
};

const UIMain::Attachment attachment([] {
  const ui::Node node = UIManager::overlayNode().spawn<TouchEffectMain>("home/TouchEffectMain").root();
  node.setActive(true);
  return node;
});

}  // namespace
