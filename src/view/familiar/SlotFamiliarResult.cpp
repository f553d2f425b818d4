/*
 * Fills one slot of a draw's results, either as a familiar or as an item. OnActivate takes the
 * familiar form only if the item is a familiar and a view came with it. Slots are reused, so both
 * forms set the shared parts, such as the amount text, afresh.
 */
#include "view/familiar/SlotFamiliarResult.h"

#include "game/data/familiar/Familiar.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/reward/ResultItemUtil.h"
#include "util/ZUtil.h"

void SlotFamiliarResult::OnActivate(const Param& param) {
  CustomSlotInterface::OnActivate(param);
  const auto& item = param.get<Ref<ResultItem>>("result_item");
  const auto view = param.get("familiar_view", Ref<FamiliarView>());
  // Whatever else a draw brings shows as an item, as magicite does.
  item->target == ResultItem::Target::Familiar&& view ? BuildFamiliar(*view) : BuildMagicite(*item);
}

void SlotFamiliarResult::BuildFamiliar(const FamiliarView& view) const {
  const auto model = FamiliarDataSet::getModelByIdx(view.familiar_idx);
  // States count from 0 and tiers from 1: tier 3 gives state 2.
  _viewUiTypeSetting.active(std::max(model->tier - 1, 0));
  _details.setActive(true);
  _amountText.set("");
  _attributeImg.set(FamiliarDataSet::getAttributeIcon(model->id));
  _iconImg.set(FamiliarDataSet::getFamiliarCutIcon(model->idx));
  _objFamiliarGrade->BuildGrade(model->grade, 0);
  _newObj.setActive(view.is_new);
  _soulObj.setActive(!view.is_new);
  // A new familiar brought no souls, so the soul picture and amount stay unset under their hidden
  // node.
  if (view.is_new) return;
  _soulImg.set(FamiliarDataSet::getSoulIcon(model->id));
  _soulAmountText.set(ZUtil::commaNotation(view.familiar_soul));
}

void SlotFamiliarResult::BuildMagicite(const ResultItem& item) const {
  _viewUiTypeSetting.active(0);
  _details.setActive(false);
  _iconImg.set(ResultItemUtil::getResultItemSprite(item.target, item.reward_id));
  // The big amount wins if it is above zero; otherwise the plain one is shown.
  _amountText.set(item.big_amount > BBNumber(0) ? item.big_amount.toSimpleString() : ZUtil::commaNotation(item.amount));
}
