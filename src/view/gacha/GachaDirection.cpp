#include "control/sound/SoundManager.h"
#include "control/ui/UIBase.h"
#include "control/ui/UIManager.h"
#include "engine/system/Application.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/CombatCameraManager.h"
#include "game/scene/UIMain.h"
#include "util/LoadingManager.h"

using LoadingManager::LoadingType;
using SoundManager::SoundType;

namespace {

void setGameShown(bool isShown) {
  UIManager::setAllUIActive(isShown);
  isShown ? SoundManager::replay(SoundType::BGM) : SoundManager::stop(SoundType::BGM);
  if (!CombatMain::isInit()) return;
  CombatMain::cameraManager()->SetStageCamEnable(isShown);
  CombatMain::instance->m_combatCanvas->setActive(isShown);
}

/// The show between a pull and its result, over a hidden game. `GachaDirectionStart` with the pull's best grade starts
/// it, and it answers with `GachaDirectionFinish`. Layout: gacha/GachaDirection.
class GachaDirection final : public ListeningView {
 public:
  using ListeningView::ListeningView;

  void Init();

 private:
  void Play(const MM::Args& parameters);
  void OnClickStartBtn();
  void Finish();

  ui::Button _startBtn = child("startBtn");
  ui::Button _skipBtn = child("skipBtn");
  ui::Clip _reveal = child("reveal");
  bool _isPlaying = false;
};

void GachaDirection::Init() {
  _startBtn.onClick(this, &GachaDirection::OnClickStartBtn);
  _skipBtn.onClick(this, &GachaDirection::Finish);
  _reveal.onFinish(this, &GachaDirection::Finish);
  _reveal.on("swell", [] { SoundManager::playRealSound(SoundType::Effect, "effect_gacha_reveal"); });
  listen(MM::Key::GachaDirectionStart, &GachaDirection::Play);
  // The screens are hidden under the show and let the back key pass: it skips the show, as its Skip does.
  engine::Application::onBackKey().add({this, [this] {
                                          if (_isPlaying) Finish();
                                        }});
}

void GachaDirection::Play(const MM::Args& parameters) {
  const int bestGrade = parameters.get<int>(0);
  _isPlaying = true;
  LoadingManager::SetCanLoading(LoadingType::Stage, false);
  setGameShown(false);
  root().setProperty("grade", bestGrade == 2 || bestGrade == 3 ? bestGrade : 1);
  _startBtn.setActive(true);
  setActive(true);
  LoadingManager::endLoading(LoadingType::CommonWhite);
}

void GachaDirection::OnClickStartBtn() {
  _startBtn.setActive(false);
  _reveal.restart();
}

void GachaDirection::Finish() {
  if (!std::exchange(_isPlaying, false)) return;
  MM::pub(MM::Key::GachaDirectionFinish);
  LoadingManager::SetCanLoading(LoadingType::Stage, true);
  // The result page has opened by now. Waiting for one that failed to would leave the game hidden for good.
  setGameShown(true);
  setActive(false);
}

// Under the loading overlays, so that the white one can fade off it.
const UIMain::Attachment attachment([] {
  auto& direction = UIManager::layerNode(UI::Layer::Loading).spawn<GachaDirection>("gacha/GachaDirection");
  direction.object().setSiblingIndex(0);
  direction.Init();
  return direction.root();
});

}  // namespace
