#include "control/scroll/LineStarts.h"

#include <algorithm>
#include <bit>

void LineStarts::assign(int count, double extent) {
  _extents.assign(static_cast<size_t>(std::max(count, 0)), extent);
  _sums.assign(_extents.size() + 1, 0);
  // The node at `i` sums the `i & -i` lines that end at it.
  for (size_t i = 1; i < _sums.size(); ++i) _sums[i] = extent * static_cast<double>(i & (~i + 1));
}

void LineStarts::set(int line, double extent) {
  const double change = extent - _extents.at(static_cast<size_t>(line));
  _extents[static_cast<size_t>(line)] = extent;
  for (size_t i = static_cast<size_t>(line) + 1; i < _sums.size(); i += i & (~i + 1)) _sums[i] += change;
}

double LineStarts::start(int line) const {
  double sum = 0;
  for (size_t i = static_cast<size_t>(std::clamp(line, 0, count())); i > 0; i -= i & (~i + 1)) sum += _sums[i];
  return sum;
}

int LineStarts::lineAt(double offset) const {
  // Descends the tree to the most lines whose extents together do not pass `offset`.
  size_t lines = 0;
  double left = offset;
  for (size_t step = std::bit_floor(_extents.size()); step > 0; step /= 2) {
    if (lines + step < _sums.size() && _sums[lines + step] <= left) {
      lines += step;
      left -= _sums[lines];
    }
  }
  return std::clamp(static_cast<int>(lines), 0, std::max(count() - 1, 0));
}
