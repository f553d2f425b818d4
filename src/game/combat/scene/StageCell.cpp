/*
 * Keeps one place of the formation: where it lies, which unit stands on it and how its marker and
 * alarm show. Deploying goes through ResetCell for both cells involved, so that a unit and its
 * cell never point at different partners. The unit's view is moved last, once the links are set.
 */
#include "game/combat/scene/StageCell.h"

#include "engine/world/Particles.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/rules/CombatUnit.h"
#include "game/combat/scene/CombatFieldObject.h"
#include "game/combat/scene/CombatUnitView.h"

namespace {

const engine::ComponentType<StageCell> type("StageCell");
const engine::ComponentType<StageFamiliarCell> familiarType("StageFamiliarCell");

}  // namespace

void StageCell::configure(const Json& json) {
  cell_x = json["column"].asInt(0);
  cell_y = json["row"].asInt(0);
  for (auto* cell : engine::linkedAll<StageCell>(*object().parent(), json["near"])) m_nearCellList.emplace_back(cell);
  // These three parts are optional: the marker and alarm operations do nothing without theirs, and
  // the ground falls back to the cell itself.
  m_emptyCellObject = object().find("marker");
  m_groundTransform = object().find("ground");
  if (auto* alarm = object().find("alarm")) m_emptyParticleEff = alarm->get<engine::Particles>();
}

void StageCell::init(float prob) {
  stage_pos = cellPos();
  targeting_prob = prob;
}

engine::Vec3 StageCell::cellPos() const {
  const engine::Vec3 place = object().worldPosition();
  return {place.x, place.y, place.y};
}

// Indoors a guild raid boss ignores its cell and stands at x 0 and a fixed height, used as its
// depth too.
engine::Vec3 StageCell::GetCellPos(const CombatUnit& standing) const {
  const bool loomsAhead = standing.unit_info->m_unitType == UnitType::guildraid_boss && CombatMain::IsIndoorMode();
  return loomsAhead ? engine::Vec3{0, CombatFieldObject::MONSTER_POS_Y, CombatFieldObject::MONSTER_POS_Y} : cellPos();
}

engine::Vec3 StageCell::GetGroundPos() const {
  return (m_groundTransform ? *m_groundTransform : object()).worldPosition();
}

bool StageCell::isValidCell() const { return unit && unit->IsAlive(); }

void StageCell::DeployUnit(CombatUnit* newUnit) {
  ResetCell();
  if (!newUnit) return;
  // Moving a unit from cell A to B first frees B's occupant, then empties A. This has to come
  // before the new links, since ResetCell also clears the unit's `unit_cell`. Deploying a unit on
  // its own cell clears both links and sets them again.
  if (newUnit->unit_cell) newUnit->unit_cell->ResetCell();
  newUnit->unit_cell = this;
  unit = newUnit;
  if (newUnit->unitView) newUnit->unitView->SetPosition(GetCellPos(*newUnit));
}

void StageCell::ResetCell() {
  if (const auto left = std::exchange(unit, nullptr)) left->unit_cell = nullptr;
}

float StageCell::GetTargetingProb() const {
  // Needs a deployed unit. A probability of 0.5 with a threat of 4 gives 2; with a threat of 1 it
  // is raised from 0.5 to 1.
  return std::max(1.f, targeting_prob * unit->GetStat(StatType::Threat).toFloat());
}

void StageCell::PlayEmptyCellEffect(bool flag) {
  if (!m_emptyParticleEff) return;
  m_emptyParticleEff->object().setActive(flag);
  if (flag) m_emptyParticleEff->play();
}

void StageCell::ActiveEmptyCellObject(bool flag) {
  if (!m_emptyCellObject) return;
  m_emptyCellObject->setActive(flag);
  // The alarm stops whether the marker is shown or hidden.
  if (m_emptyParticleEff) m_emptyParticleEff->stop();
}

void StageFamiliarCell::PlayEmptyCellEffect(bool) {
  StageCell::PlayEmptyCellEffect(false);
  ActiveEmptyCellObject(false);
}
