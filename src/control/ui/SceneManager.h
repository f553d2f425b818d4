#pragma once

#include <map>

#include "base/Callback.h"
#include "base/Enum.h"

namespace engine {
class Object;
}

/// Scenes are object trees that stand side by side. Each has a level, and replaces the scene that holds that level.
namespace SceneManager {

NAMED_ENUM(Type, start, title, ui, game, combat_lobby, guild_lobby, starry_coast, Cutscene, tile_map);

/// Says how a scene is made: `build` fills its fresh root object. Use one at namespace scope, beside the scene's code.
struct Registration {
  Registration(Type type, Callback<engine::Object&> build);
};

/// How each scene is made, so that a program that makes some differently for a while can put the registered ways back.
using Builders = std::map<Type, Callback<engine::Object&>>;
Builders builders();
/// Nothing in the game calls it: a test runner does, between games.
void setBuilders(Builders builders);

void init();
bool isInit();
/// Initialises and loads the start scene, unless that has happened.
void checkInit();

// Requests are carried out in order, one a frame, from the next frame on.
void load(Type type);
void unload(Type type);
/// Whether a request is waiting.
bool onAction();
/// The root of a loaded scene, or null.
engine::Object* find(Type type);

}  // namespace SceneManager
