#include "view/reward/RateRows.h"

#include "util/ZUtil.h"

std::string SlotResultItemRate::percentOf(float rate) { return ZUtil::commaNotation(rate * 100, 2) + "%"; }

void SlotResultItemRate::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  const std::string percent = percentOf(param.get<float>("rate"));
  _iconImage.set(param.get<engine::Sprite>("icon"));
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

void RateSection::add(const Param& row) { _rows.emplace_back(&_pool.getObj())->OnActivate(row); }

void RateSection::clear() {
  for (const auto* row : std::exchange(_rows, {})) _pool.returnObj(*row);
  setActive(false);
}
