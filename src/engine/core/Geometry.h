#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator-() const { return {-x, -y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
};

/// A place in the world: x to the right, y up, z away from the camera (it only orders the drawing).
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  Vec3& operator+=(Vec3 other) { return *this = *this + other; }
  Vec3& operator-=(Vec3 other) { return *this = *this - other; }
  bool operator==(const Vec3&) const = default;

  Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

/// A 2D affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Scales, then turns by `degrees` counter-clockwise, then moves.
  static Affine from(Vec2 position, float degrees, Vec2 scale);

  Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
  /// `inner` first, then this.
  Affine operator*(const Affine& inner) const;
  /// The identity when this flattens the plane.
  Affine inverse() const;
};

/// Channels from 0 to 1, not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color rgb(uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 0xFF) / 255.f, (hex >> 8 & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
  }
  /// Reads "#RRGGBB" or "#RRGGBBAA"; the "#" is optional.
  static std::optional<Color> parse(std::string_view text);
  /// "#RRGGBB", with "AA" behind it unless opaque.
  std::string hex() const;

  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

// `t` is not clamped.
inline float lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
inline Color lerp(Color from, Color to, float t) {
  return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

inline float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

}  // namespace engine
