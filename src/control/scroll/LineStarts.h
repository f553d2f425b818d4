#pragma once

#include <vector>

/// Where each line of a list begins, when lines may change their extents one at a time. Finding the line at an offset,
/// the start of a line and changing one line's extent each cost the logarithm of the number of lines.
class LineStarts {
 public:
  /// `count` lines of `extent` each.
  void assign(int count, double extent);
  void set(int line, double extent);

  int count() const { return static_cast<int>(_extents.size()); }
  /// The sum of the extents of the lines before `line`; `start(count())` is the end.
  double start(int line) const;
  /// The last line that starts at or before `offset`, within the lines there are; 0 when there are none.
  int lineAt(double offset) const;

 private:
  std::vector<double> _extents;
  std::vector<double> _sums;  // a binary indexed tree over the extents, from 1
};
