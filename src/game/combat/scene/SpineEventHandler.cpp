/*
 * Turns the named events of a unit's skeleton into particles, pooled effects, projectiles, sounds
 * and named operations. Configuring builds a list of ready callbacks for each event, so that an
 * event at run time needs only a lookup and a loop. What is shown at a place asks placementOf
 * first, which reads the view's unit and that unit's current target at the moment of the event.
 * Particles, pooled effects and projectiles are skipped while the combat effects option is off;
 * sounds and operations do not ask it.
 */
#include "control/sound/SoundManager.h"
#include "engine/world/Catalog.h"
#include "engine/world/Particles.h"
#include "game/combat/rules/CombatGroup.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatEffectManager.h"
#include "game/combat/scene/CombatUnitView.h"
#include "game/combat/scene/ProjectileObject.h"
#include "game/options/GameOptionManager.h"
#include "util/Log.h"

namespace Morvek {
namespace {

NAMED_ENUM(EffectTargetType, None, Caster, Target, AllyField, EnemyField);

/// Decorates a unit's skeleton events, as its prefab says, with sounds, effects and operations. The rules never notice.
class SpineEventHandler final : public engine::Component {
 public:
  void configure(const Json& json) {
    m_targetUnitView = engine::linked<CombatUnitView>(object(), "");
    auto& skeleton = *engine::linked<engine::Skeleton>(object(), "");
    for (const auto& [event, rows] : json.members()) {
      // An event that the figure lacks could never fire, so it is logged and gets no handlers.
      if (skeleton.figure()->hasEvent(event)) {
        m_handleDataDict[event] = mapped(rows.elements(), [this](const Json& row) { return handlerOf(row); });
      } else {
        Log::w(object().name + "::" + event + " is Invalid Event Name!!");
      }
    }
    skeleton.onEvent.add(this, &SpineEventHandler::HandleAnimationStateEvent);
  }

 private:
  struct Aim {
    EffectTargetType effTarget;
    EffectPos effPos;
  };
  /// Whether an effect plays, and where; without a place it keeps its own.
  struct Placement {
    bool plays = true;
    std::optional<engine::Vec3> place;
  };

  // The first key found decides, in the order fx, shot, call, effect, sound: a row with both "fx"
  // and "sound" only plays the effect. The row is read here once, and the callback keeps copies of
  // what it needs.
  Callback<> handlerOf(const Json& row) {
    const Aim aim{engine::enumOf<EffectTargetType>(row["on"]), engine::enumOf<EffectPos>(row["at"])};
    if (row["fx"]) return [this, aim, key = row["fx"].text()] { FxPlay(key, aim); };
    if (row["shot"]) return [this, key = row["shot"].text()] { Shoot(key); };
    if (row["call"]) return [this, name = row["call"].text()] { engine::ComponentTypes::call(object(), name); };
    if (auto* source = engine::linked<engine::Particles>(object(), row["effect"])) {
      return [this, aim, source] { EffectPlay(*source, aim); };
    }
    return [clip = engine::AudioClip::find(row["sound"].text())] { SoundManager::playEffectSound(clip); };
  }

  void HandleAnimationStateEvent(const std::string& event) {
    const auto* handlers = findIn(m_handleDataDict, event);
    if (!handlers || m_targetUnitView->isDummy) return;
    for (const auto& handle : *handlers) handle();
  }

  // With no target type, `center` means the middle of the view, which works without a unit. Any
  // other aim without a unit plays with no place given. Caster with `center` gives the unit's own
  // effect position, and Target with a dead target does not play at all.
  Placement placementOf(Aim aim) const {
    const CombatUnit* unit = m_targetUnitView->m_combatUnit.get();
    if (aim.effTarget == EffectTargetType::None && aim.effPos == EffectPos::center) {
      return {true, m_targetUnitView->GetCenterPos()};
    }
    if (aim.effTarget == EffectTargetType::None || !unit) return {};

    const bool isOwnSide = aim.effTarget == EffectTargetType::Caster || aim.effTarget == EffectTargetType::AllyField;
    // The enemy's field is found through the current target, so without a target the effect still
    // plays, but with no place.
    const CombatUnit* subject = isOwnSide ? unit : unit->target_unit.get();
    if (aim.effTarget == EffectTargetType::AllyField || aim.effTarget == EffectTargetType::EnemyField) {
      return subject && subject->unit_group ? Placement{true, subject->unit_group->GetGroupCenterPos()} : Placement{};
    }
    // Only the aims at a single unit are cancelled by its death; a field effect goes on.
    if (!subject || !subject->IsAlive()) return {false};
    return aim.effPos == EffectPos::None ? Placement{} : Placement{true, subject->GetFxPos(aim.effPos)};
  }

  void EffectPlay(engine::Particles& source, Aim aim) const {
    if (!GameOptionManager::IsCombatFxOn()) return;
    const auto [plays, place] = placementOf(aim);
    // An earlier event may have moved the source in the world. Going back to the local origin
    // first keeps an effect without a place from playing where the last one did.
    source.object().position = {};
    if (place) source.object().setWorldPosition(*place);
    plays ? source.play() : source.stop();
  }

  void FxPlay(const std::string& key, Aim aim) const {
    if (!GameOptionManager::IsCombatFxOn()) return;
    const auto& unit = m_targetUnitView->m_combatUnit;
    // The attribute is always the acting unit's, even when the effect lands on the target.
    const auto attribute =
        unit && aim.effTarget != EffectTargetType::None ? unit->unit_info->m_unitAttribute : Attribute::NONE;
    const auto [plays, place] = placementOf(aim);
    // A pooled effect has no place of its own to keep, so without one it goes to the origin.
    if (plays) CombatEffectManager::PlayFx(key, place.value_or(engine::Vec3{}), 1, 1, attribute);
  }

  /// Shows who struck whom; the blow does not wait for it.
  void Shoot(const std::string& key) const {
    if (!GameOptionManager::IsCombatFxOn()) return;
    // No unit, no target or a dead target leaves the place empty, and then no projectile is taken
    // from the pool.
    const auto target = placementOf({EffectTargetType::Target, EffectPos::center}).place;
    if (auto* shot = target ? ProjectileObject::GetProjectileFromPool(key) : nullptr) {
      shot->init(m_targetUnitView->GetCenterPos(), *target, {});
    }
  }

  CombatUnitView* m_targetUnitView = nullptr;
  OrderedMap<std::string, std::vector<Callback<>>> m_handleDataDict;
};

const engine::ComponentType<SpineEventHandler> type("SpineEventHandler");

}  // namespace
}  // namespace Morvek
