/*
 * Fills a component's picture from its id, grade and level, for workshop places and inventory
 * slots alike.
 */
#include "view/velkor_component/ObjComponent.h"

#include "game/data_set/VelkorComponentDataSet.h"
#include "util/Locale.h"
#include "util/ZUtil.h"

void ObjComponent::BuildBase(const VelkorComponent& component) const {
  if (component.IsEmpty()) return;
  _icon.set(VelkorComponentDataSet::GetIcon(component.velkor_component_id));
  // Grade 1 selects look 0.
  _gradeType.active(component.grade - 1);
  _levelText.set(Locale::getValue("VELKOR_COMPONENT.LEVEL", ZUtil::commaNotation(component.level)));
}
