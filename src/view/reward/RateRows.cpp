/*
 * Draws outcome rows and makes a section's rows only as they are needed. Adding an outcome stores
 * its parameters and makes a row only if there is none yet, which also measures the row height;
 * scrolling makes the others in the order they were added. The filler below depends on both lists,
 * so reserveRoom has to run after each change to them.
 */
#include "view/reward/RateRows.h"

#include "control/resource/ResourceManager.h"
#include "util/ZUtil.h"

std::string SlotResultItemRate::percentOf(float rate) { return ZUtil::commaNotation(rate * 100, 2) + "%"; }

void SlotResultItemRate::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  const std::string percent = percentOf(param.get<float>("rate"));
  _iconImage.set(param.has("heroFace") ? ResourceManager::getHeroThumbnail(param.get<int>("heroFace"), true)
                                       : param.get<engine::Sprite>("icon"));
  _nameText.set(param.get<std::string>("name"));
  _rateText.set(param.get<bool>("isPickUp") ? "<color=blue>" + percent + "</color>" : percent);
}

void RateSection::setTotal(const std::string& percent) const {
  _probText.set(percent);
  setActive(true);
}

void RateSection::setTotal(float rate) const {
  if (rate > 0) setTotal(SlotResultItemRate::percentOf(rate));
}

void RateSection::add(const Param& row) {
  _params.push_back(row);
  if (_rows.empty()) makeRow();
  reserveRoom();
}

void RateSection::clear() {
  // The exchange empties _rows before the rows go back to the pool, so the section keeps no
  // pointer to a row it has returned.
  for (const auto* row : std::exchange(_rows, {})) _pool.returnObj(*row);
  _params.clear();
  reserveRoom();
  setActive(false);
}

void RateSection::showRowsAbove(float bottom) {
  if (countOf(_rows) == countOf(_params) || !isShown()) return;
  const float top = _rowsBox.bounds().y;
  // Row n starts at top + n * step. With top 100, height 40, spacing 10 and bottom 230, rows start
  // at 100, 150 and 200; the one at 250 has to wait.
  const float step = _rowHeight + _rowsBox.number("spacing");
  while (countOf(_rows) < countOf(_params) && top + step * countOf(_rows) < bottom) makeRow();
  reserveRoom();
}

void RateSection::makeRow() {
  SlotResultItemRate& row = *_rows.emplace_back(&_pool.getObj());
  row.OnActivate(_params.at(_rows.size() - 1));
  if (_rowHeight == 0) _rowHeight = row.root().size().y;
}

// Below the rows, after the section's own spacing, as much room as the rows still to come would take with theirs.
void RateSection::reserveRoom() const {
  // With 10 outcomes, 3 rows made, height 40 and spacing 10, the filler is 7 * 50 = 350, less the
  // root's own spacing that already lies above it.
  const int missing = countOf(_params) - countOf(_rows);
  const float spacing = _rowsBox.number("spacing");
  const float room = missing > 0 ? missing * (_rowHeight + spacing) - root().number("spacing") : 0;
  _reserve.setProperty("implicitHeight", std::max(0.f, room));
}
