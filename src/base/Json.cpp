#include "base/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "base/Error.h"
#include "base/Text.h"

namespace {

/// Reads JSON as the standard has it (RFC 8259: no comments, no trailing commas, strict UTF-8) straight into a `Json`.
/// The tables are read at every start, and a general parser's lexer, which copies a token byte by byte before it looks
/// at it, was most of what reading them cost.
class Reader {
 public:
  explicit Reader(std::string_view text) : _at(text.data()), _begin(text.data()), _end(text.data() + text.size()) {}

  /// Empty when the text is not JSON; `error` then says why.
  std::optional<Json> read() {
    if (_end - _at >= 3 && std::string_view(_at, 3) == "\xEF\xBB\xBF") _at += 3;
    Json root;
    if (!value(root, 0)) return std::nullopt;
    skipSpace();
    if (_at != _end) {
      fail();
      return std::nullopt;
    }
    return root;
  }

  std::string error;

 private:
  // Printing and destroying a value recurse, so outside text may not choose the depth.
  static constexpr int MaxDepth = 128;

  /// Names the character at which the text went wrong, counted from 1.
  bool fail() {
    if (error.empty()) error = fmt::format("not valid JSON at character {}", _at - _begin + 1);
    return false;
  }

  void skipSpace() {
    while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
  }

  bool word(std::string_view expected) {
    for (const char c : expected) {
      if (_at == _end || *_at != c) return fail();
      ++_at;
    }
    return true;
  }

  bool value(Json& out, int depth) {
    skipSpace();
    if (_at == _end) return fail();
    switch (*_at) {
      case '{':
        return object(out, depth + 1);
      case '[':
        return array(out, depth + 1);
      case '"': {
        std::string text;
        if (!string(text)) return false;
        out = Json(std::move(text));
        return true;
      }
      case 't':
        out = Json(true);
        return word("true");
      case 'f':
        out = Json(false);
        return word("false");
      case 'n':
        out = Json(nullptr);
        return word("null");
      default:
        return number(out);
    }
  }

  bool deeper(int depth) {
    if (depth <= MaxDepth) return true;
    error = "JSON is nested too deeply";
    return false;
  }

  bool array(Json& out, int depth) {
    if (!deeper(depth)) return false;
    ++_at;
    // Gathered in what the depth kept from the containers before, and then moved into one of the right size, rather
    // than grown element by element.
    if (_elements.size() <= size_t(depth)) _elements.resize(depth + 1);
    const size_t first = _elements[depth].size();
    skipSpace();
    if (_at == _end || *_at != ']') {
      for (;;) {
        if (!value(_elements[depth].emplace_back(), depth)) return false;
        skipSpace();
        if (_at == _end) return fail();
        if (*_at == ']') break;
        if (*_at != ',') return fail();
        ++_at;
      }
    }
    ++_at;  // the closing bracket
    out = Json::array(takeFrom(_elements[depth], first));
    return true;
  }

  bool object(Json& out, int depth) {
    if (!deeper(depth)) return false;
    ++_at;
    if (_members.size() <= size_t(depth)) _members.resize(depth + 1);
    const size_t first = _members[depth].size();
    skipSpace();
    if (_at == _end || *_at != '}') {
      for (;;) {
        skipSpace();
        if (_at == _end || *_at != '"') return fail();
        if (!string(_members[depth].emplace_back().first)) return false;
        skipSpace();
        if (_at == _end || *_at != ':') return fail();
        ++_at;
        if (!value(_members[depth].back().second, depth)) return false;
        skipSpace();
        if (_at == _end) return fail();
        if (*_at == '}') break;
        if (*_at != ',') return fail();
        ++_at;
      }
    }
    ++_at;  // the closing brace
    Json::Object members = takeFrom(_members[depth], first);
    foldRepeatedKeys(members);
    out = Json::object(std::move(members));
    return true;
  }

  /// What `gathered` holds from `first` on, moved out.
  template <class Container>
  static Container takeFrom(Container& gathered, size_t first) {
    Container taken(std::make_move_iterator(gathered.begin() + first), std::make_move_iterator(gathered.end()));
    gathered.resize(first);
    return taken;
  }

  /// A repeated key keeps the place of its first member, with the value that came last.
  static void foldRepeatedKeys(Json::Object& members) {
    constexpr size_t FewMembers = 16;
    bool isRepeated = false;
    if (members.size() <= FewMembers) {
      for (size_t i = 1; i < members.size() && !isRepeated; ++i) {
        for (size_t j = 0; j < i && !isRepeated; ++j) isRepeated = members[i].first == members[j].first;
      }
    } else {
      std::vector<std::pair<size_t, size_t>> hashes;  // a key's hash, and where it is
      hashes.reserve(members.size());
      for (size_t i = 0; i < members.size(); ++i) hashes.emplace_back(std::hash<std::string>()(members[i].first), i);
      std::ranges::sort(hashes);
      for (size_t i = 1; i < hashes.size() && !isRepeated; ++i) {
        isRepeated = hashes[i].first == hashes[i - 1].first &&
                     members[hashes[i].second].first == members[hashes[i - 1].second].first;
      }
    }
    if (!isRepeated) return;
    Json::Object folded;
    for (auto& member : members) {
      const auto found = std::ranges::find(folded, member.first, &Json::Member::first);
      if (found != folded.end()) {
        found->second = std::move(member.second);
      } else {
        folded.push_back(std::move(member));
      }
    }
    members = std::move(folded);
  }

  static int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  /// The four hex digits after "\u".
  std::optional<char32_t> unit() {
    char32_t code = 0;
    for (int i = 0; i < 4; ++i, ++_at) {
      const int digit = _at == _end ? -1 : hexDigit(*_at);
      if (digit < 0) {
        fail();
        return std::nullopt;
      }
      code = code << 4 | digit;
    }
    return code;
  }

  static void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | code >> 12);
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | code >> 18);
      out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  bool escape(std::string& out) {
    ++_at;  // the backslash
    if (_at == _end) return fail();
    const char c = *_at;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u':
        ++_at;
        return unicode(out);
      default:
        return fail();
    }
    ++_at;
    return true;
  }

  /// What follows "\u": one code unit, or two that make a pair.
  bool unicode(std::string& out) {
    auto code = unit();
    if (!code) return false;
    if (*code >= 0xDC00 && *code <= 0xDFFF) return fail();
    if (*code >= 0xD800 && *code <= 0xDBFF) {
      if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u') return fail();
      _at += 2;
      const auto low = unit();
      if (!low) return false;
      if (*low < 0xDC00 || *low > 0xDFFF) return fail();
      code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
    }
    appendUtf8(out, *code);
    return true;
  }

  /// The length of the well-formed UTF-8 sequence of more than one byte at `_at`, or 0.
  size_t sequence() const {
    const auto byte = [this](ptrdiff_t i) { return i < _end - _at ? static_cast<unsigned char>(_at[i]) : 0u; };
    const auto follows = [&](ptrdiff_t i, unsigned low = 0x80, unsigned high = 0xBF) {
      return byte(i) >= low && byte(i) <= high;
    };
    const unsigned first = byte(0);
    if (first >= 0xC2 && first <= 0xDF) return follows(1) ? 2 : 0;
    if (first == 0xE0) return follows(1, 0xA0) && follows(2) ? 3 : 0;
    if (first == 0xED) return follows(1, 0x80, 0x9F) && follows(2) ? 3 : 0;
    if (first >= 0xE1 && first <= 0xEF) return follows(1) && follows(2) ? 3 : 0;
    if (first == 0xF0) return follows(1, 0x90) && follows(2) && follows(3) ? 4 : 0;
    if (first == 0xF4) return follows(1, 0x80, 0x8F) && follows(2) && follows(3) ? 4 : 0;
    if (first >= 0xF1 && first <= 0xF3) return follows(1) && follows(2) && follows(3) ? 4 : 0;
    return 0;
  }

  /// A character that a text holds as it stands: not a quote, a backslash, a control character or part of a sequence.
  static bool isPlain(char c) {
    static constexpr auto plain = [] {
      std::array<bool, 256> table{};
      for (int i = 0x20; i < 0x80; ++i) table[i] = i != '"' && i != '\\';
      return table;
    }();
    return plain[static_cast<unsigned char>(c)];
  }

  bool string(std::string& out) {
    ++_at;  // the opening quote
    for (;;) {
      const char* plain = _at;
      while (_at != _end && isPlain(*_at)) ++_at;
      out.append(plain, _at);
      if (_at == _end) return fail();
      const auto c = static_cast<unsigned char>(*_at);
      if (c == '"') {
        ++_at;
        return true;
      }
      if (c == '\\') {
        if (!escape(out)) return false;
      } else if (const size_t length = c >= 0x80 ? sequence() : 0; length > 0) {
        out.append(_at, length);
        _at += length;
      } else {
        return fail();
      }
    }
  }

  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  bool number(Json& out) {
    const char* start = _at;
    const bool isNegative = *_at == '-';
    if (isNegative) ++_at;
    if (_at == _end || !isDigit(*_at)) return fail();
    if (*_at == '0') {
      ++_at;
    } else {
      while (_at != _end && isDigit(*_at)) ++_at;
    }
    const char* wholeEnd = _at;
    bool isWhole = true;
    if (_at != _end && *_at == '.') {
      isWhole = false;
      ++_at;
      if (_at == _end || !isDigit(*_at)) return fail();
      while (_at != _end && isDigit(*_at)) ++_at;
    }
    if (_at != _end && (*_at == 'e' || *_at == 'E')) {
      isWhole = false;
      ++_at;
      if (_at != _end && (*_at == '+' || *_at == '-')) ++_at;
      if (_at == _end || !isDigit(*_at)) return fail();
      while (_at != _end && isDigit(*_at)) ++_at;
    }
    if (isWhole) {
      // Up to 19 digits fit; a longer or larger whole number becomes the nearest double, as it would in text.
      const char* digits = start + (isNegative ? 1 : 0);
      if (wholeEnd - digits <= 19) {
        uint64_t magnitude = 0;
        for (const char* d = digits; d != wholeEnd; ++d) magnitude = magnitude * 10 + (*d - '0');
        if (!isNegative && magnitude <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
          out = Json(static_cast<int64_t>(magnitude));
          return true;
        }
        if (isNegative && magnitude <= uint64_t{1} << 63) {
          out = Json(static_cast<int64_t>(0 - magnitude));
          return true;
        }
      }
    }
    double real = 0;
    const auto [end, problem] = std::from_chars(start, _at, real);
    if (problem == std::errc::result_out_of_range) {
      // Too small becomes nought, keeping its sign; too large is refused.
      if (!isTiny(std::string_view(start, _at - start))) {
        _at = start;
        return fail();
      }
      real = isNegative ? -0.0 : 0.0;
    } else if (problem != std::errc() || end != _at) {
      _at = start;
      return fail();
    }
    out = Json(real);
    return true;
  }

  /// Whether a number that a double cannot hold is nearer nought than one.
  static bool isTiny(std::string_view number) {
    constexpr auto None = std::string_view::npos;
    const size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    std::string_view mantissa = number.substr(0, exponentAt);
    if (mantissa.starts_with('-')) mantissa.remove_prefix(1);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    // The power of ten of the first digit that is not nought.
    int64_t power = 0;
    if (const size_t first = mantissa.substr(0, point).find_first_not_of('0'); first != None) {
      power = static_cast<int64_t>(point - first) - 1;
    } else if (const size_t first = mantissa.find_first_not_of('0', point + 1); first != None) {
      power = -static_cast<int64_t>(first - point);
    }
    int64_t exponent = 0;
    for (const char c : number.substr(std::min(exponentAt + 1, number.size()))) {
      if (isDigit(c)) exponent = std::min<int64_t>(exponent * 10 + (c - '0'), int64_t{1} << 40);
    }
    const bool isDown = number.find("e-") != None || number.find("E-") != None;
    return power + (isDown ? -exponent : exponent) < 0;
  }

  const char* _at;
  const char* _begin;
  const char* _end;
  std::vector<Json::Array> _elements;  // of the arrays open at each depth
  std::vector<Json::Object> _members;  // of the objects open at each depth
};

void quoteTo(std::string& out, const std::string& text) {
  const bool isPlain = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
  if (isPlain) {
    out.append(1, '"').append(text).append(1, '"');
  } else {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

template <class Container>
Container& unshared(std::shared_ptr<Container>& container) {
  if (container.use_count() > 1) container = std::make_shared<Container>(*container);
  return *container;
}

const Json::Array noElements;

}  // namespace

Json Json::object(Object members) {
  Json json;
  json._value = std::make_shared<Object>(std::move(members));
  return json;
}

Json Json::array(Array elements) {
  Json json;
  json._value = std::make_shared<Array>(std::move(elements));
  return json;
}

Json Json::parse(std::string_view text) {
  Reader reader(text);
  auto json = reader.read();
  if (!json) throw Error("{}", reader.error);
  return std::move(*json);
}

std::optional<Json> Json::tryParse(std::string_view text) { return Reader(text).read(); }

std::string Json::dump() const {
  std::string out;
  dumpTo(out);
  return out;
}

void Json::dumpTo(std::string& out) const {
  auto nextEntry = [&out, first = true]() mutable { out += std::exchange(first, false) ? "" : ","; };
  if (isObject()) {
    out += '{';
    for (const auto& [key, value] : members()) {
      if (value.isAbsent()) continue;
      nextEntry();
      quoteTo(out, key);
      out += ':';
      value.dumpTo(out);
    }
    out += '}';
  } else if (isArray()) {
    out += '[';
    for (const auto& element : elements()) {
      nextEntry();
      element.dumpTo(out);
    }
    out += ']';
  } else if (isText()) {
    quoteTo(out, std::get<std::string>(_value));
  } else if (isBool()) {
    out += asBool() ? "true" : "false";
  } else {
    out += isNumber() && std::isfinite(asDouble()) ? text() : "null";
  }
}

void Json::throwNot(std::string_view kind) const {
  if (const auto* absent = std::get_if<Absent>(&_value)) throw Error("\"{}\" is missing", absent->key);
  throw Error("{:.60} is not {}", dump(), kind);
}

int Json::asInt() const {
  const int64_t value = asLong();
  if (!std::in_range<int>(value)) throwNot("a 32-bit whole number");
  return static_cast<int>(value);
}

int64_t Json::asLong() const {
  if (const auto* whole = std::get_if<int64_t>(&_value)) return *whole;
  if (const auto* digits = std::get_if<std::string>(&_value)) return text::toLong(*digits);
  const double rounded = std::nearbyint(asDouble());
  if (!(rounded >= -0x1p63 && rounded < 0x1p63)) throwNot("a 64-bit whole number");
  return static_cast<int64_t>(rounded);
}

float Json::asFloat() const { return static_cast<float>(asDouble()); }

double Json::asDouble() const {
  if (const auto* real = std::get_if<double>(&_value)) return *real;
  if (const auto* whole = std::get_if<int64_t>(&_value)) return static_cast<double>(*whole);
  if (const auto* flag = std::get_if<bool>(&_value)) return *flag;
  if (const auto* digits = std::get_if<std::string>(&_value)) return text::toDouble(*digits);
  throwNot("a number");
}

bool Json::asBool() const {
  if (isBool() || isNumber()) return asDouble() != 0;
  if (const auto* word = std::get_if<std::string>(&_value)) {
    if (text::equalsIgnoreCase(text::trim(*word), "true")) return true;
    if (text::equalsIgnoreCase(text::trim(*word), "false")) return false;
  }
  throwNot("true or false");
}

std::string Json::text() const {
  if (const auto* string = std::get_if<std::string>(&_value)) return *string;
  if (const auto* whole = std::get_if<int64_t>(&_value)) return fmt::to_string(*whole);
  if (const auto* real = std::get_if<double>(&_value)) return fmt::to_string(*real);
  if (const auto* flag = std::get_if<bool>(&_value)) return *flag ? "True" : "False";
  if (isNull()) return {};
  throwNot("a text");
}

const Json* Json::find(std::string_view key) const {
  if (!isObject()) return nullptr;
  for (const auto& [name, value] : members()) {
    if (name == key) return value.isAbsent() ? nullptr : &value;
  }
  return nullptr;
}

const Json Json::operator[](std::string_view key) const {
  if (const Json* member = find(key)) return *member;
  Json absent;
  absent._value = Absent{std::string(key)};
  return absent;
}

const Json& Json::at(std::string_view key) const {
  if (const Json* member = find(key)) return *member;
  throw Error("\"{}\" is missing", key);
}

const Json& Json::at(size_t index) const {
  if (index >= elements().size()) throw Error("element {} of {} is missing", index, size());
  return elements()[index];
}

int Json::size() const { return static_cast<int>(isArray() ? elements().size() : isObject() ? members().size() : 0); }

const Json::Array& Json::elements() const {
  if (!isArray()) throwNot("an array");
  return *std::get<std::shared_ptr<Array>>(_value);
}

const Json::Object& Json::members() const {
  if (!isObject()) throwNot("an object");
  return *std::get<std::shared_ptr<Object>>(_value);
}

Json::Array::const_iterator Json::begin() const { return (*this ? elements() : noElements).begin(); }
Json::Array::const_iterator Json::end() const { return (*this ? elements() : noElements).end(); }

Json::Object& Json::editMembers() {
  if (!*this) *this = object();
  if (!isObject()) throwNot("an object");
  return unshared(std::get<std::shared_ptr<Object>>(_value));
}

Json::Array& Json::editElements() {
  if (!*this) *this = array();
  if (!isArray()) throwNot("an array");
  return unshared(std::get<std::shared_ptr<Array>>(_value));
}

Json& Json::edit(std::string_view key) {
  Object& all = editMembers();
  const auto found = std::ranges::find(all, key, &Member::first);
  return found != all.end() ? found->second : all.emplace_back(key, Json()).second;
}

Json& Json::set(std::string_view key, Json value) {
  edit(key) = std::move(value);
  return *this;
}

void Json::erase(std::string_view key) {
  std::erase_if(editMembers(), [key](const Member& member) { return member.first == key; });
}

Json& Json::push(Json element) {
  editElements().push_back(std::move(element));
  return *this;
}

bool Json::operator==(const Json& other) const {
  if (isNumber() && other.isNumber() && _value.index() != other._value.index()) return asDouble() == other.asDouble();
  if (_value == other._value) return true;
  if (isArray() && other.isArray()) return elements() == other.elements();
  return isObject() && other.isObject() && members() == other.members();
}
