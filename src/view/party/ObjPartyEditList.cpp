/*
 * Lists the heroes that can be chosen for one party slot and reports the choice through
 * `onChoice`. `Open` takes the party's state and the slot, then sorts and draws the list and keeps
 * it up to date by listening for hero changes. Rows are worked out from the state whenever they
 * are needed. The state is kept as a pointer, so it has to outlive the open list.
 */
#include "view/party/ObjPartyEditList.h"

#include "game/data/hero/Hero.h"
#include "game/data/hero/HeroModel.h"
#include "game/data_set/HeroDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "view/party/PagePartyEditState.h"
#include "view/party/PartyUtil.h"

void ObjPartyEditList::OnCreate() {
  HeroPicker::OnCreate();
  _tutorialPartySetBtn.onClick(this, &ObjPartyEditList::OnClickTutorialPartySetBtn);
}

void ObjPartyEditList::Open(const PagePartyEditState& state, int slotId) {
  _state = &state;
  _slotId = slotId;
  _heroModels = state.heroModelsFor(slotId);
  Show(PartyDataSet::IsMeleeSlot(slotId) ? "FORMATION.PICK_FRONT" : "FORMATION.PICK_BACK");

  const auto sortAndBuild = [this] {
    PartyEditSort();
    Build(false);
  };
  sortAndBuild();
  // These changes redraw the rows in their present order. A favourite is part of the sort order,
  // so that change sorts again and builds the list anew.
  listen({MM::Key::HeroChange, MM::Key::HeroSkinChange}, [this] { Build(true); });
  listen(MM::Key::HeroFavoriteChange, sortAndBuild);
}

void ObjPartyEditList::AddHero(int heroId) {
  onChoice(_slotId, heroId);
  OnDeactivate();
}

int ObjPartyEditList::captainPresetId() const { return _state->savedParty().captain_preset_id; }

void ObjPartyEditList::PartyEditSort() {
  // Tuples compare from left to right and true ranks above false: first the hero in this slot,
  // then the rest of the party, then those allowed, then favourites. A banned party member thus
  // still comes before an allowed favourite outside the party.
  sortByDescending(_heroModels, [this](const Ref<HeroModel>& model) {
    const Row row = rowOf(model);
    return std::tuple(row.isEqual, row.isContains, !row.isBan, HeroDataSet::getHero(model->id)->is_favorite);
  });
}

HeroPicker::Row ObjPartyEditList::rowOf(const Ref<HeroModel>& model) const {
  const auto memberType = _state->memberType();
  return {.heroId = model->id,
          .isEqual = model->id == PartyUtil::GetPartyMember(memberType, _slotId),
          .isContains = PartyUtil::IsContainHero(memberType, model->id),
          .isBan = !_state->CanSet(model->id)};
}

void ObjPartyEditList::Build(bool isRefresh) {
  BuildScroll(mapped(_heroModels, [this](const auto& model) { return rowOf(model); }), isRefresh);
}

/// The tutorial's choice: the first knight listed who is not on deck yet and may stand here.
void ObjPartyEditList::OnClickTutorialPartySetBtn() {
  // Follows the sorted order, so favourites are tried first among the heroes that qualify. If none
  // does, the click does nothing.
  for (const auto& model : _heroModels) {
    const Row row = rowOf(model);
    if (!row.isContains && !row.isBan) return AddHero(model->id);
  }
}
