/*
 * Types markup by showing an ever longer prefix of it, cut only where a character ends. The count
 * of shown bytes outlives the routine, so that onEnabled can go on from there, and reaching the
 * end goes through skip.
 */
#include "control/widgets/UISequentialText.h"

#include "engine/ui/Markup.h"

namespace {

/// The end of the character that follows `at`, after any tags.
size_t nextCharacterEnd(std::string_view markup, size_t at) {
  // A '<' that is never closed, or whose stretch leaves plain text behind, counts as an ordinary
  // character.
  while (at < markup.size() && markup[at] == '<') {
    const auto end = markup.find('>', at);
    if (end == markup.npos || !ui::Markup::plain(markup.substr(at, end + 1 - at)).empty()) break;
    at = end + 1;
  }
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
  const auto continuesCharacter = [&] { return (markup[at] & 0xC0) == 0x80; };
  for (++at; at < markup.size() && continuesCharacter();) ++at;
  // Tags at the very end leave no character to step over: in "<b>a</b>" the ends are 4 and then 8,
  // where the step alone would give 9.
  return std::min(at, markup.size());
}

}  // namespace

void UISequentialText::play(std::string markup) {
  stopAllRoutines();
  _markup = std::move(markup);
  _shownBytes = 0;
  _isPlaying = true;
  _label.set("");
  if (isShown()) startRoutine(type());
}

void UISequentialText::skip() {
  stop();
  _label.set(_markup);
  _finished();
}

void UISequentialText::stop() {
  stopAllRoutines();
  _isPlaying = false;
}

void UISequentialText::onEnabled() {
  if (_isPlaying) startRoutine(type());
}

engine::Routine UISequentialText::type() {
  for (int count = 1; _shownBytes < _markup.size(); ++count) {
    _shownBytes = nextCharacterEnd(_markup, _shownBytes);
    _label.set(std::string_view(_markup).substr(0, _shownBytes));
    if (textSoundSpeed != 0 && count % textSoundSpeed == 0) _typed();
    co_await engine::seconds(delayTime);
  }
  skip();
}
