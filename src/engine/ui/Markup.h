#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

/// The tags of game texts: `<color=#RRGGBB>`, `<size=24>` or `<size=80%>`, `<sprite name=x tint=1>` (of the atlas
/// "inline"), `<style=LinkLevel>`, `<align=left>`, `<margin-left=20>`, `<margin-right=20>`, `<uppercase>` and `<br>`.
/// They close in any order. Anything else between angle brackets is plain text.
namespace ui::Markup {

enum class Align { Left, Center, Right };

/// A stretch of text in one style, or one inline sprite.
struct Run {
  std::string text;
  std::string sprite;
  bool isTinted = false;  // the sprite takes the text's colour
  bool isUppercase = false;
  std::optional<engine::Color> color;
  float size = 1;  // relative to the text's own
  std::optional<Align> align;
  float marginLeft = 0;
  float marginRight = 0;
};

/// `fontSize` is what an absolute `<size>` is measured against.
std::vector<Run> parse(std::string_view markup, float fontSize);
/// The text that a reader sees, without tags and sprites.
std::string plain(std::string_view markup);
/// Makes outside text safe to put into markup: it shows as it is.
std::string escape(std::string_view text);

}  // namespace ui::Markup
