#pragma once

#include <cstdint>
#include <utility>
#include <vector>

/// A seedable generator that gives the same numbers with every compiler and library.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : _state(seed) {}

  /// The client's one source of chance.
  static Random& shared();

  void seed(uint64_t seed) { _state = seed; }
  uint64_t next();

  /// In [0, 1).
  double unit();
  /// In [min, max); `min` when the range is empty.
  int range(int min, int max);
  /// Between `min` and `max`.
  float range(float min, float max);

  template <class T>
  void shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[range(0, i + 1)]);
  }

  /// One element; throws when there is none.
  template <class T>
  const T& pick(const std::vector<T>& list) {
    return list.at(range(0, static_cast<int>(list.size())));
  }

 private:
  uint64_t _state;
};
