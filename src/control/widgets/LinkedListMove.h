#pragma once

#include <optional>
#include <vector>

#include "base/Containers.h"
#include "engine/ui/Widgets.h"

/// A position in a list of values, moved by a left and a right button. A button that would lead nowhere is hidden.
/// It cannot be copied or moved: keep it in a `std::optional` and `emplace` it.
template <class T>
class LinkedListMove : public Tracked {
 public:
  /// `callback` runs after each move, with whether it went to the right.
  LinkedListMove(bool isCircle, Callback<bool> callback, ui::Button leftBtn, ui::Button rightBtn,
                 std::vector<T> values = {}, std::optional<T> first = {})
      : _isCircle(isCircle), _callback(std::move(callback)), _leftBtn(leftBtn), _rightBtn(rightBtn) {
    _leftBtn.onClick(this, [this] { step(-1); });
    _rightBtn.onClick(this, [this] { step(1); });
    SetData(std::move(values), std::move(first));
  }
  LinkedListMove(const LinkedListMove&) = delete;
  LinkedListMove& operator=(const LinkedListMove&) = delete;

  /// Stands on `first`, or on the head when it is not among the values. Does not call back.
  void SetData(std::vector<T> values, std::optional<T> first = {}) {
    _values = std::move(values);
    moveTo(first ? indexOf(_values, *first) : 0);
  }

  void SetFirst(const T& value) {
    moveTo(indexOf(_values, value));
    _callback(true);
  }

  const T& CurrentValue() const { return _values.at(_index); }

 private:
  bool canStep(int by) const {
    return _values.size() > 1 && (_isCircle || (_index + by >= 0 && _index + by < countOf(_values)));
  }

  void step(int by) {
    if (!canStep(by)) return;
    moveTo((_index + by + countOf(_values)) % countOf(_values));
    _callback(by > 0);
  }

  void moveTo(int index) {
    _index = std::max(index, 0);
    _leftBtn.setActive(canStep(-1));
    _rightBtn.setActive(canStep(1));
  }

  bool _isCircle;
  Callback<bool> _callback;
  ui::Button _leftBtn;
  ui::Button _rightBtn;
  std::vector<T> _values;
  int _index = 0;
};
