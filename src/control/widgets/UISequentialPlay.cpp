/*
 * Hides the child items, then lets a routine show the chosen ones at intervals of real time. The
 * items still to come are kept in reverse, so that the routine takes the next from the back. Both
 * the routine and skip end in finish.
 */
#include "control/widgets/UISequentialPlay.h"

#include "control/sound/SoundManager.h"

void UISequentialPlay::setChildActive(bool active) const {
  for (const auto& item : root().children()) item.setActive(active);
}

void UISequentialPlay::play(int count) {
  stopAllRoutines();
  _waiting = root().children();
  // This has to come before the items are hidden, or none would pass the filter.
  if (keepsHiddenItems) _waiting = filtered(_waiting, &ui::Node::isActive);
  for (const auto& item : _waiting) item.setActive(false);
  _waiting.resize(std::clamp(count, 0, countOf(_waiting)));
  std::ranges::reverse(_waiting);
  _isPlaying = true;
  if (isShown()) startRoutine(reveal());
}

void UISequentialPlay::play(int count, std::string sound) {
  soundName = std::move(sound);
  play(count);
}

void UISequentialPlay::skip() {
  if (!_isPlaying) return;
  stopAllRoutines();
  for (const auto& item : std::exchange(_waiting, {})) item.setActive(true);
  onRevealed();
  finish();
}

void UISequentialPlay::onEnabled() {
  if (playsOnEnable) return play(countOf(root().children()));
  if (_isPlaying) startRoutine(reveal());
}

engine::Routine UISequentialPlay::reveal() {
  while (!_waiting.empty()) {
    const ui::Node item = _waiting.back();
    // Taken off before it is shown, so that a routine started anew goes on with the item after it.
    _waiting.pop_back();
    item.setActive(true);
    if (!soundName.empty()) SoundManager::playRealSound(SoundManager::SoundType::Effect, soundName);
    onRevealed();
    co_await engine::realSeconds(delayTime);
  }
  finish();
}

void UISequentialPlay::finish() {
  // Cleared before the signal, so that a listener may start another play and keep its flag.
  _isPlaying = false;
  onFinish();
}
