/*
 * Keeps a request's fields as an ordered list and writes them out percent-encoded. Lookups by name
 * stop at the first match, so of repeated fields `set` and `get` reach only the first, while
 * `encode` writes them all.
 */
#include "util/Form.h"

#include <algorithm>

#include "base/BBNumber.h"
#include "base/Text.h"

Form::Value::Value(const BBNumber& value) : text(value.ToString()) {}

Form::Form(std::initializer_list<Field> fields) {
  for (const auto& [name, value] : fields) set(name, value);
}

// A replaced field keeps its place, and a new name goes to the end. With "a" held twice as 1 and
// 2, setting it to 3 leaves 3 and 2.
Form& Form::set(std::string_view name, Value value) {
  const auto found = std::ranges::find(_fields, name, &Field::name);
  if (found == _fields.end()) return addRepeated(name, std::move(value));
  found->value = std::move(value);
  return *this;
}

Form& Form::set(const Form& more) {
  for (const auto& [name, value] : more._fields) set(name, value);
  return *this;
}

Form& Form::addRepeated(std::string_view name, Value value) {
  _fields.push_back({std::string(name), std::move(value)});
  return *this;
}

std::string Form::get(std::string_view name) const {
  const auto found = std::ranges::find(_fields, name, &Field::name);
  return found == _fields.end() ? "" : found->value.text;
}

std::string Form::encode() const {
  std::string encoded;
  for (const auto& [name, value] : _fields) {
    if (!encoded.empty()) encoded += '&';
    encoded += text::percentEncoded(name) + '=' + text::percentEncoded(value.text);
  }
  return encoded;
}
