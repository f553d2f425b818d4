/*
 * Draws a party at a glance from plain ids, looking up the captain preset and familiar on each
 * Build and keeping none of them.
 */
#include "view/party/PartySummary.h"

#include "game/data/CommonEnumUtil.h"
#include "game/data/captain/PlayerCaptainPreset.h"
#include "game/data/familiar/Familiar.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "util/ZUtil.h"

void CaptainPresetTag::Build(int presetId) {
  const auto preset = CaptainDataSet::GetPlayerPreset(presetId);
  _presetIdText.set(ZUtil::commaNotation(preset->preset_id));
  _roleImage.set(CommonEnumUtil::getRoleSprite(preset->role));
  _attributeImage.set(CommonEnumUtil::getAttributeSprite(preset->attribute));
  _nameText.setLiteral(preset->GetName());
}

void PartySummary::Build(const std::vector<int>& heroIds, int captainPresetId, int familiarId,
                         const std::vector<int>& bannedIds) {
  // Index i is both the position in the list and the slot view, so zeros must stay in place. More
  // ids than views makes at() throw.
  for (int i = 0; i < countOf(heroIds); ++i) _slotList.at(i)->BuildOwn(i, heroIds[i], contains(bannedIds, heroIds[i]));
  _captainPreset->Build(captainPresetId);
  _familiarImage.set(familiarIcon(familiarId));
}

engine::Sprite PartySummary::familiarIcon(int familiarId) {
  // Id 0 means no familiar and is not looked up. The null result lets a caller choose its own
  // substitute picture, as the party editor does.
  const auto familiar = familiarId != 0 ? FamiliarDataSet::getFamiliar(familiarId) : nullptr;
  return familiar ? FamiliarDataSet::getFamiliarIcon(familiarId, familiar->getModel()->tier) : nullptr;
}
