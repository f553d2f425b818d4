#pragma once

#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"
#include "game/data/party/Party.h"

/// The familiar button of a content page, on an `ObjFamiliarButton {}` of its layout: shown only once the raid is
/// open, it opens the familiar picker for the page's party.
class ObjFamiliarButton final : public ui::View {
 public:
  explicit ObjFamiliarButton(ui::Node root);

  void Build(Party::PartyType type);
  /// Kept for the pages' life cycle; the button has nothing to start or stop.
  void onActivate() {}
  void onDeactivate() {}

 private:
  void onClickBtn();

  ui::Button _thisBtn = root();
  Party::PartyType partyType = Party::PartyType::None;
};
