/*
 * Overloads chosen by argument type carry points and colours between the engine and Qt both ways,
 * and texts only towards Qt.
 */
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine::qt {

// The length is passed along because a view need not end in a null.
inline QString toQt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline QPointF toQt(Vec2 point) { return {point.x, point.y}; }
// Clamped first, since Qt returns an invalid colour for an alpha outside 0 to 1.
inline QColor toQt(Color c) { return QColor::fromRgbF(clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)); }

inline Vec2 fromQt(QPointF point) { return {float(point.x()), float(point.y())}; }
inline Color fromQt(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }

}  // namespace engine::qt
