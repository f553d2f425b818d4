/*
 * Writes the mana earned per tick on a bar as text, and moves the bar from an endless routine that
 * asks the logic for its mana time at each turn.
 */
#include "view/engine_core/ManaIncome.h"

#include "game/data_set/EngineCoreDataSet.h"
#include "game/logic/EngineCoreLogic.h"
#include "game/reward/ResultItemUtil.h"

void ManaIncome::BuildManaEarn() const {
  const auto amount = ResultItemUtil::getAmountStr(ResultItem::Target::Mana, EngineCoreDataSet::GetManaEarnAll(true));
  const int64_t tick = EngineCoreDataSet::GetConstModel()->earn_mana_tick;
  _bar.setText(fmt::format("<sprite name=icon_resultitem_1_s> {}/{}s", amount, tick));
  // The bar runs to the tick itself, so the routine can set the mana time unscaled.
  _bar.setRange(0, static_cast<float>(tick));
}

engine::Routine ManaIncome::ManaTimeEnumerator() {
  while (true) {
    _bar.set(EngineCoreLogic::AddManaTime());
    co_await engine::seconds(refreshInterval);
  }
}
