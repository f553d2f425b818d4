#pragma once

#include <functional>

#include "base/Containers.h"
#include "base/Error.h"
#include "game/data/Bean.h"

// The shapes in which data sets keep records, and how JSON gets into them. Keys are given as fields: `&HeroModel::id`.

/// Records by key, in the order of their arrival. Look one up with `valueOr`.
template <class T, class Key = int>
using Table = OrderedMap<Key, Ref<T>>;

/// Records by two keys, such as id and level. Look one up with `rowAt`.
template <class T, class Key = int>
using NestedTable = OrderedMap<Key, Table<T>>;

template <class T, class Key>
void addRow(Table<T, Key>& table, const Key& key, const Ref<T>& row) {
  if (!table.emplace(key, row).second) throw Error("{}: the key {} occurs twice", typeName<T>(), key);
}

/// Throws `Error` when a key occurs twice.
template <class T, class Key>
Table<T, Key> loadTable(const Json& rows, Key T::* key) {
  Table<T, Key> table;
  for (const auto& row : Bean::makeBeanList<T>(rows)) addRow(table, *row.*key, row);
  return table;
}

/// Throws `Error` when a pair of keys occurs twice.
template <class T, class Key>
NestedTable<T, Key> loadTable(const Json& rows, Key T::* outerKey, int T::* innerKey) {
  NestedTable<T, Key> table;
  for (const auto& row : Bean::makeBeanList<T>(rows)) addRow(table[*row.*outerKey], *row.*innerKey, row);
  return table;
}

/// The rows that share a key, each group in table order.
template <class T, class Key>
OrderedMap<Key, RefList<T>> loadGroups(const Json& rows, Key T::* key) {
  OrderedMap<Key, RefList<T>> groups;
  for (const auto& row : Bean::makeBeanList<T>(rows)) groups[*row.*key].push_back(row);
  return groups;
}

/// What a map of maps holds under the two keys, or an empty value.
template <class Map>
auto rowAt(const Map& table, const typename Map::key_type& outerKey, int innerKey) {
  const auto* inner = findIn(table, outerKey);
  return inner ? valueOr(*inner, innerKey) : typename Map::mapped_type::mapped_type{};
}

template <class T, class Key>
RefList<T> rowsUnder(const NestedTable<T, Key>& table, const Key& outerKey) {
  const auto* inner = findIn(table, outerKey);
  return inner ? valuesOf(*inner) : RefList<T>{};
}

/// Inserts or replaces the record of an object, or those of an array. An absent or null `json` changes nothing, and
/// neither does an array with a bad element.
template <class T, class Key, class Owner>
void upsert(Table<T, Key>& table, const Json& json, Key Owner::* key) {
  if (!json) return;
  const auto records = json.isArray() ? Bean::makeBeanList<T>(json) : RefList<T>{Bean::makeBean<T>(json)};
  for (const auto& record : records) table[*record.*key] = record;
}

/// Replaces `record`, unless `json` is absent or null.
template <class T>
void replaceIfGiven(Ref<T>& record, const Json& json) {
  if (json) record = Bean::makeBean<T>(json);
}

/// Empty for an absent or null `json`.
template <class T>
Ref<T> beanOrNone(const Json& json) {
  return json ? Bean::makeBean<T>(json) : nullptr;
}

/// Empty for an absent or null `array`.
template <class T>
RefList<T> beansOrNone(const Json& array) {
  return array ? Bean::makeBeanList<T>(array) : RefList<T>{};
}
