#include "engine/system/Keyboard.h"

#include <algorithm>
#include <bitset>

#include "engine/core/Frame.h"

namespace engine::Keyboard {
namespace {

constexpr size_t KeyCount = static_cast<size_t>(Key::Down) + 1;

struct State {
  std::bitset<KeyCount> waiting;  // since the current frame began
  std::bitset<KeyCount> pressed;  // those of this frame
};

State& state() {
  static State instance;
  // A frame sees the presses that came before it, and hands them on to nobody.
  [[maybe_unused]] static const auto turn =
      Frame::on(Frame::Phase::Begin).add([] { instance.pressed = std::exchange(instance.waiting, {}); });
  return instance;
}

size_t indexOf(Key key) { return static_cast<size_t>(key); }

}  // namespace

void press(Key key) { state().waiting.set(indexOf(key)); }

bool wasPressed(Key key) { return state().pressed.test(indexOf(key)); }

std::optional<Key> keyNamed(std::string_view name) {
  if (name.size() == 1) {
    const char typed = name.front();
    if (typed >= '0' && typed <= '9') return static_cast<Key>(indexOf(Key::Digit0) + (typed - '0'));
    const char letter = static_cast<char>(typed & ~0x20);  // upper case
    if (letter >= 'A' && letter <= 'Z') return static_cast<Key>(indexOf(Key::A) + (letter - 'A'));
  }
  // A number is no key's name: "12" would otherwise read as the member of that value.
  if (name.empty() || std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) return {};
  return parseEnum<Key>(name, true);
}

}  // namespace engine::Keyboard
