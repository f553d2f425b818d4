/*
 * Builds, joins and inverts 2D transforms, and turns colours into hex text and back.
 */
#include "engine/core/Geometry.h"

#include <charconv>
#include <numbers>

#include <fmt/format.h>

namespace engine {

Affine Affine::from(Vec2 position, float degrees, Vec2 scale) {
  // Unturned objects skip the trigonometry and get exact zeros off the diagonal.
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Affine Affine::operator*(const Affine& inner) const {
  // The inner origin passes through the whole outer transform, while the other four terms leave
  // out the outer translation.
  const Vec2 origin = apply({inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Affine Affine::inverse() const {
  const float area = a * d - b * c;
  if (area == 0) return {};
  return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

std::optional<Color> Color::parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t bits = 0;
  // Parsing stops at the first character that is no hex digit, so "12G456" ends early and is
  // refused.
  if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  // "11223380" splits into the colour 0x112233 and the alpha 0x80, 128/255.
  return text.size() == 6 ? rgb(bits) : rgb(bits >> 8, (bits & 0xFF) / 255.f);
}

std::string Color::hex() const {
  const auto byte = [](float channel) { return fmt::format("{:02X}", std::lround(clamp01(channel) * 255)); };
  // Opacity is tested before rounding, so an alpha of 0.999 is still written, as "FF".
  return "#" + byte(r) + byte(g) + byte(b) + (a < 1 ? byte(a) : "");
}

}  // namespace engine
