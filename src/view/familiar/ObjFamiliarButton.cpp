/*
 * Build checks the raid lock anew at each call and stores the party type that a later tap passes
 * on; calling it again updates both.
 */
#include "view/familiar/ObjFamiliarButton.h"

#include "game/data_set/ContentsDataSet.h"
#include "game/screens/Party.h"
#include "game/screens/Screens.h"

ObjFamiliarButton::ObjFamiliarButton(ui::Node root) : View(std::move(root)) {
  _thisBtn.onClick(this, &ObjFamiliarButton::onClickBtn);
}

void ObjFamiliarButton::Build(Party::PartyType type) {
  partyType = type;
  root().setActive(ContentsDataSet::IsContentsUnlock(ContentsModel::ContentsType::Raid));
}

void ObjFamiliarButton::onClickBtn() {
  UIManager::enter(UI::Type::FamiliarList, PopupFamiliarListScreen::MakeParam(partyType));
}
