#pragma once

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "base/Json.h"
#include "base/Ref.h"

class BBNumber;

/// Base of every record: a table row or a piece of the player's state, filled once from a JSON object.
struct Bean {
  virtual ~Bean() = default;

  /// Fills the record. Overrides list their plain fields with `BEAN_FILL`, then parse the others by hand.
  virtual void setdata(const Json& json) = 0;

  /// Throws one `Error` that names the record, the key and the value when the object does not fit.
  template <class T>
  static Ref<T> makeBean(const Json& json) {
    auto bean = makeRef<T>();
    fill(*bean, json, typeName<T>());
    return bean;
  }

  template <class T>
  static RefList<T> makeBeanList(const Json& array) {
    RefList<T> beans;
    beans.reserve(array.size());
    for (const Json& element : array.elements()) beans.push_back(makeBean<T>(element));
    return beans;
  }

 protected:
  /// Behind `BEAN_FILL`: `names` lists the fields' names, separated by commas.
  template <class... Fields>
  static void fillFields(const Json& json, std::string_view names, Fields&... fields) {
    (read(json, takeName(names), fields), ...);
  }

  // Each copies the member `key` into `field` when the object has it. For a key that cannot be a C++ name.
  static void read(const Json& json, std::string_view key, int& field);
  static void read(const Json& json, std::string_view key, int64_t& field);
  static void read(const Json& json, std::string_view key, float& field);
  static void read(const Json& json, std::string_view key, bool& field);
  static void read(const Json& json, std::string_view key, std::string& field);
  static void read(const Json& json, std::string_view key, BBNumber& field);
  /// Numbers separated by blanks.
  static void read(const Json& json, std::string_view key, std::vector<int>& field);
  /// Throws unless the object has each of `keys`: members parsed by hand, which the record cannot do without.
  static void requireMembers(const Json& json, std::initializer_list<std::string_view> keys);
  /// By name in any letter case. The field's own value is the default: an empty or unknown name leaves it.
  template <NamedEnum E>
  static void read(const Json& json, std::string_view key, E& field) {
    field = static_cast<E>(readMember(json, key, EnumTable::of<E>(), static_cast<int>(field)));
  }

 private:
  static int readMember(const Json& json, std::string_view key, const EnumTable& members, int fallback);
  static void fill(Bean& bean, const Json& json, std::string_view type);
  static std::string_view takeName(std::string_view& names);
};

/// Copies each listed field from the member of the same name. A field whose member is absent keeps its value.
#define BEAN_FILL(json, ...) fillFields(json, #__VA_ARGS__, __VA_ARGS__)
