#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <list>
#include <type_traits>
#include <vector>

#include <tsl/ordered_map.h>

/// A hash map that is walked in insertion order. Walking gives const values; change one through `map[key]`,
/// `map.at(key)` or `findIn`. Inserting may move the values.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

/// The value under `key`, or null.
template <class Map>
auto* findIn(Map& map, const typename Map::key_type& key) {
  using Value = std::conditional_t<std::is_const_v<Map>, const typename Map::mapped_type, typename Map::mapped_type>;
  const auto found = map.find(key);
  return found == map.end() ? nullptr : const_cast<Value*>(&found->second);
}

/// A copy of the value under `key`, or `fallback`. Never inserts.
template <class Map>
typename Map::mapped_type valueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
  const auto* found = findIn(map, key);
  return found ? *found : fallback;
}

template <class Map>
std::vector<typename Map::mapped_type> valuesOf(const Map& map) {
  std::vector<typename Map::mapped_type> values;
  values.reserve(map.size());
  for (const auto& entry : map) values.push_back(entry.second);
  return values;
}

template <class Map>
std::vector<typename Map::key_type> keysOf(const Map& map) {
  std::vector<typename Map::key_type> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

template <class Range, class Value>
bool contains(const Range& range, const Value& value) {
  return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// The position of `value`, or -1.
template <class Range, class Value>
int indexOf(const Range& range, const Value& value) {
  const auto found = std::find(std::begin(range), std::end(range), value);
  return found == std::end(range) ? -1 : static_cast<int>(std::distance(std::begin(range), found));
}

/// The size as an int, so that `countOf(list) - 1` cannot wrap around.
template <class Range>
int countOf(const Range& range) {
  return static_cast<int>(std::size(range));
}

/// A copy of the first element that passes, or a default one (an empty `Ref`).
template <class Range, class Predicate>
auto firstWhere(const Range& range, Predicate passes) {
  const auto found = std::ranges::find_if(range, passes);
  return found != std::end(range) ? *found : std::ranges::range_value_t<Range>{};
}

template <class Range, class Predicate>
auto filtered(const Range& range, Predicate passes) {
  std::vector<std::ranges::range_value_t<Range>> result;
  for (const auto& element : range) {
    if (std::invoke(passes, element)) result.push_back(element);
  }
  return result;
}

template <class Range, class Function>
auto mapped(const Range& range, Function function) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<Function&, const std::ranges::range_value_t<Range>&>>> result;
  for (const auto& element : range) result.push_back(std::invoke(function, element));
  return result;
}

template <class T, class Range>
void append(std::vector<T>& list, const Range& more) {
  list.insert(list.end(), std::begin(more), std::end(more));
}

/// In place of `std::stable_sort`, which draws a deprecation warning from clang 19 with libstdc++ 12.
template <class T, class Less>
void stableSort(std::vector<T>& list, Less less) {
  std::list<T> nodes(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  nodes.sort(less);
  std::ranges::move(nodes, list.begin());
}

/// Stable sort, ascending by `key(element)`; return a tuple to sort by several keys.
template <class T, class Key>
void sortBy(std::vector<T>& list, Key key) {
  stableSort(list, [&](const T& a, const T& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

template <class T, class Key>
void sortByDescending(std::vector<T>& list, Key key) {
  stableSort(list, [&](const T& a, const T& b) { return std::invoke(key, b) < std::invoke(key, a); });
}
