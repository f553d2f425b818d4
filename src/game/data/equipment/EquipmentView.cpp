/*
 * Reads a won piece from a reply, which can also change the shared equipment data set.
 */
#include "game/data/equipment/EquipmentView.h"

#include "game/data/collection/PlayerEquipmentCollection.h"
#include "game/data_set/EquipmentDataSet.h"

void EquipmentView::setdata(const Json& json) {
  BEAN_FILL(json, equipment_id, tier, rarity, is_new, orb);
  const Json collection = json[PlayerEquipmentCollection::KEY];
  // A reply without a collection entry leaves the stored collection as it is.
  if (collection.isObject()) EquipmentDataSet::SetEquipmentCollection(collection);
}

Ref<EquipmentModel> EquipmentView::getModel() const { return EquipmentDataSet::GetModel(equipment_id); }
