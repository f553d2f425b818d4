#pragma once

#include <functional>
#include <type_traits>

#include "base/Containers.h"
#include "game/data/Bean.h"

/// The records of a JSON array; none when it is absent or null.
template <class T>
RefList<T> rowsOf(const Json& array) {
  return array ? Bean::makeBeanList<T>(array) : RefList<T>{};
}

/// The record of a JSON object; empty when it is absent or null.
template <class T>
Ref<T> rowOf(const Json& object) {
  return object ? Bean::makeBean<T>(object) : nullptr;
}

/// Replaces `record` by the one in `object`, and keeps it when that is absent or null.
template <class T>
void replaceFrom(Ref<T>& record, const Json& object) {
  if (object) record = Bean::makeBean<T>(object);
}

/// Records filed under one or more of their own fields, outermost first. Every level keeps the order of arrival, and a
/// record with the same keys replaces the earlier one in its place. No lookup inserts or throws.
///
///     Table<FloorModel, &FloorModel::event_id, &FloorModel::floor> floors;
///     floors.find(eventId, 3);  // one record, or empty
///     floors.list(eventId);     // every floor of that event
template <class T, auto Field, auto... InnerFields>
class Table {
 public:
  using Key = std::remove_cvref_t<std::invoke_result_t<decltype(Field), T&>>;

  void put(const Ref<T>& row) {
    auto& entry = _entries[std::invoke(Field, *row)];
    if constexpr (IsInnermost) {
      entry = row;
    } else {
      entry.put(row);
    }
  }

  /// Puts the record of an object or the records of an array; absent and null put nothing.
  void merge(const Json& json) {
    if (json.isObject()) return put(Bean::makeBean<T>(json));
    for (const auto& row : rowsOf<T>(json)) put(row);
  }

  /// `merge` into an empty table. A record that does not fit leaves the old content whole.
  void load(const Json& json) {
    Table fresh;
    fresh.merge(json);
    *this = std::move(fresh);
  }

  template <class... InnerKeys>
  Ref<T> find(const Key& key, const InnerKeys&... innerKeys) const {
    static_assert(sizeof...(InnerKeys) == sizeof...(InnerFields), "find takes every key");
    const auto* entry = findIn(_entries, key);
    if (!entry) return nullptr;
    if constexpr (IsInnermost) {
      return *entry;
    } else {
      return entry->find(innerKeys...);
    }
  }

  RefList<T> list() const {
    if constexpr (IsInnermost) {
      return valuesOf(_entries);
    } else {
      RefList<T> rows;
      for (const auto& entry : _entries) append(rows, entry.second.list());
      return rows;
    }
  }

  /// The records under the leading keys.
  template <class... InnerKeys>
  RefList<T> list(const Key& key, const InnerKeys&... innerKeys) const {
    const auto* entry = findIn(_entries, key);
    return entry ? entry->list(innerKeys...) : RefList<T>{};
  }

  /// The largest of the outermost keys, and at least 0.
  Key largestKey() const {
    Key largest{};
    for (const auto& entry : _entries) largest = std::max(largest, entry.first);
    return largest;
  }

  bool empty() const { return _entries.empty(); }
  void erase(const Key& key) { _entries.erase(key); }
  void clear() { _entries.clear(); }

 private:
  static constexpr bool IsInnermost = sizeof...(InnerFields) == 0;

  static auto makeEntry() {
    if constexpr (IsInnermost) {
      return Ref<T>();
    } else {
      return Table<T, InnerFields...>();
    }
  }

  OrderedMap<Key, decltype(makeEntry())> _entries;
};

/// Lists of records by one of their fields, for rows that have no key of their own. Each list keeps the table's order.
template <class T, auto Field>
class Groups {
 public:
  using Key = std::remove_cvref_t<std::invoke_result_t<decltype(Field), T&>>;

  void load(const RefList<T>& rows) {
    _groups.clear();
    for (const auto& row : rows) _groups[std::invoke(Field, *row)].push_back(row);
  }
  void load(const Json& array) { load(rowsOf<T>(array)); }

  RefList<T> list(const Key& key) const { return valueOr(_groups, key); }

 private:
  OrderedMap<Key, RefList<T>> _groups;
};
