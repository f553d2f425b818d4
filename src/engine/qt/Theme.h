#pragma once

#include <QObject>

namespace engine::qt {

/// The kit's theme, whose values never change, or null after an error line when it does not load. Items that every
/// layout makes many of read it once rather than bind to it in each copy: a binding is made, evaluated and followed
/// in every copy, for a change that never comes.
const QObject* kitTheme();

}  // namespace engine::qt
