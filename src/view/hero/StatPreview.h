#pragma once

#include "engine/ui/View.h"
#include "game/data/CommonEnum.h"
#include "view/equipment/SlotStat.h"

class CombatUnitInfo;
struct HeroModel;

/// A hero's base stats around a promotion or an awakening. Its layout names each line for its `StatType`.
class StatPreview final : public ui::View {
 public:
  using View::View;

  /// The hero at level 1, without equipment.
  static Ref<CombatUnitInfo> bareUnit(const HeroModel& model, int grade, int awake);
  /// A figure rounded as a stat text shows it: whole below a million, and to two decimals of its unit from there.
  static BBNumber asShown(BBNumber value);

  void Build(const CombatUnitInfo& unit);
  /// The stats of `before` and of `after`, each with its gain.
  void BuildGain(const CombatUnitInfo& before, const CombatUnitInfo& after);

 private:
  OrderedMap<StatType, ui::Nested<SlotStat>> _slots = ui::Nodes(root().children());
};
