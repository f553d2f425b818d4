/*
 * Turns marked-up text into a flat list of runs, each carrying its whole style. The parser eats
 * the text from the front and keeps the open tags in a list; the first text after a change of that
 * list starts a new run, to which the open tags are applied in order. What is not accepted as a
 * tag stays in the text. `plain` uses the same parser, and `escape` writes a mark that it undoes.
 */
#include "engine/ui/Markup.h"

#include <map>

#include "base/Containers.h"
#include "base/Text.h"

namespace ui::Markup {
namespace {

using engine::Color;

// A word joiner after "<" keeps it from opening a tag; the parser drops it again.
constexpr std::string_view EscapedBracket = "<\u2060";

std::string_view unquoted(std::string_view value) {
  value = text::trim(value);
  return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> readColor(std::string_view value) {
  static const std::map<std::string, Color> named{
      {"black", Color::rgb(0x000000)}, {"blue", Color::rgb(0x6CB8FF)},   {"green", Color::rgb(0x7FE06A)},
      {"grey", Color::rgb(0xA0A8B8)},  {"orange", Color::rgb(0xFFA53C)}, {"purple", Color::rgb(0xC792FF)},
      {"red", Color::rgb(0xFF6B5E)},   {"white", Color::rgb(0xFFFFFF)},  {"yellow", Color::rgb(0xFFD95A)}};
  const auto* color = findIn(named, text::lower(value));
  return color ? *color : Color::parse(value);
}

/// Reads "24", "24px", "80%", "1.5em" or "+4" as pixels.
std::optional<float> readLength(std::string_view value, float fontSize) {
  constexpr float longest = 400;
  // Without a unit the search gives npos, which `min` turns into an empty rest. At a font size of
  // 20, "80%" gives 16, "1.5em" gives 30 and "+4" gives 24, since a sign counts from the font
  // size.
  const auto unit = value.substr(std::min(value.size(), value.find_first_of("%ep")));
  const auto number = text::tryDouble(value.substr(0, value.size() - unit.size()));
  if (!number) return {};
  const double base = value.starts_with('+') || value.starts_with('-') ? fontSize : 0;
  return std::clamp<float>(base + *number * (unit == "%" ? fontSize / 100 : unit == "em" ? fontSize : 1), 0, longest);
}

class Parser {
 public:
  explicit Parser(float fontSize) : _fontSize(fontSize) {}

  // A tag must close before another "<" opens: in "<b <br>" the first bracket fails this, "<b "
  // becomes text, and the break is still read.
  std::vector<Run> read(std::string_view markup) {
    while (!markup.empty()) {
      if (markup.starts_with(EscapedBracket)) {
        addText("<");
        markup.remove_prefix(EscapedBracket.size());
      } else if (const auto end = markup.front() == '<' ? markup.find_first_of("<>", 1) : markup.npos;
                 end != markup.npos && markup[end] == '>' && readTag(markup.substr(1, end - 1))) {
        markup.remove_prefix(end + 1);
      } else {
        // Searching from 1 takes at least one character, even a rejected "<", so the loop ends.
        const auto words = markup.substr(0, markup.find('<', 1));
        addText(words);
        markup.remove_prefix(words.size());
      }
    }
    return std::move(_runs);
  }

 private:
  struct OpenTag {
    std::string name;
    std::string value;
  };

  /// False for a tag that is none of ours, or whose value makes no sense.
  bool apply(const OpenTag& tag, Run& run) const {
    const auto& [name, value] = tag;
    if (name == "color") return (run.color = readColor(value)).has_value();
    if (name == "uppercase") return run.isUppercase = true;
    if (name == "style") {
      if (value == "LinkLevel") run.color = Color::rgb(0x6FE3FF);
      return true;
    }
    if (name == "align") {
      run.align = value == "left" ? Align::Left : value == "right" ? Align::Right : Align::Center;
      return true;
    }
    const auto length = readLength(value, _fontSize);
    // Kept as a ratio: 24 at a font size of 20 is 1.2.
    if (length && name == "size") run.size = *length / _fontSize;
    if (length && name == "margin-left") run.marginLeft = *length;
    if (length && name == "margin-right") run.marginRight = *length;
    return length && isStyle(name);
  }

  static bool isStyle(std::string_view name) {
    constexpr std::string_view names[] = {"color",     "size",        "style",       "align",
                                          "uppercase", "margin-left", "margin-right"};
    return contains(names, name);
  }

  bool readTag(std::string_view tag) {
    if (tag.starts_with("sprite ")) return addSprite(tag);
    if (tag.starts_with('/')) return close(tag.substr(1));
    if (tag == "br") return addText("\n"), true;
    const auto equals = tag.find('=');
    OpenTag opened{std::string(tag.substr(0, equals)),
                   std::string(equals == tag.npos ? "" : unquoted(tag.substr(equals + 1)))};
    // Tried on a throwaway run first, so `beginRun` can apply open tags without checking the
    // result.
    if (Run trial; !apply(opened, trial)) return false;
    _open.push_back(std::move(opened));
    _continuesRun = false;
    return true;
  }

  bool close(std::string_view name) {
    if (name == "margin") return close("margin-left") && close("margin-right");
    const auto found = std::find_if(_open.rbegin(), _open.rend(), [&](const OpenTag& tag) { return tag.name == name; });
    // Removes the latest opened tag of that name, wherever it stands, so tags may close in any
    // order. `base()` points one past a reverse iterator's element, hence the `next`.
    if (found != _open.rend()) _open.erase(std::next(found).base());
    if (isStyle(name)) _continuesRun = false;
    return isStyle(name);
  }

  Run& beginRun() {
    Run& run = _runs.emplace_back();
    // In order of opening, so the inner of two colours wins.
    for (const auto& tag : _open) apply(tag, run);
    return run;
  }

  void addText(std::string_view words) {
    (std::exchange(_continuesRun, true) ? _runs.back() : beginRun()).text += words;
  }

  bool addSprite(std::string_view tag) {
    const auto attributes = text::split(tag, " ");
    const auto name = firstWhere(attributes, [](const auto& attribute) { return attribute.starts_with("name="); });
    if (name.empty()) return false;
    Run& run = beginRun();
    run.sprite = unquoted(std::string_view(name).substr(name.find('=') + 1));
    run.isTinted = contains(attributes, "tint=1");
    // Text after a sprite needs a run of its own.
    _continuesRun = false;
    return true;
  }

  float _fontSize;
  std::vector<OpenTag> _open;
  std::vector<Run> _runs;
  // True only while the last run holds text in the styles now open, so `addText` never takes
  // `back()` of an empty list.
  bool _continuesRun = false;
};

}  // namespace

std::vector<Run> parse(std::string_view markup, float fontSize) { return Parser(fontSize).read(markup); }

std::string plain(std::string_view markup) {
  std::string words;
  for (const Run& run : parse(markup, 1)) words += run.text;
  return words;
}

// "<br>" gets a joiner after its bracket; `read` matches that pair before it looks for tags, and
// gives back "<" and then "br>" as text.
std::string escape(std::string_view text) { return text::replaceAll(text, "<", EscapedBracket); }

}  // namespace ui::Markup
