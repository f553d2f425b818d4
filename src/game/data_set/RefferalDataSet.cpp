/*
 * Keeps the refferal constants, the player's own refferal record and the view of another player,
 * each replaced separately as replies bring it.
 */
#include "game/data_set/RefferalDataSet.h"

#include "game/data/Table.h"
#include "game/data/refferal/Refferal.h"

namespace RefferalDataSet {
namespace {

struct State {
  Ref<RefferalConstModel> constants;
  Ref<PlayerRefferal> player;
  Ref<RefferalView> myRefferal;
} state;

}  // namespace

void InitModel(const Json& json) {
  const Json set = json["refferal_model_set"];
  // Without the set even the player's rows stay.
  if (!set) return;
  // Carries the constants over and drops the player's rows, so initRefferal has to come after
  // this.
  state = {.constants = state.constants};
  replaceFrom(state.constants, set["refferal_const_model"]);
}

Ref<RefferalConstModel> getRefferalConstModel() { return state.constants; }

Ref<PlayerRefferal> getPlayerRefferal() { return state.player; }

Ref<RefferalView> getMyRefferalView() { return state.myRefferal; }

void initRefferal(const Json& json) {
  setPlayerRefferal(json);
  setRefferalView(json);
}

void setPlayerRefferal(const Json& json) { replaceFrom(state.player, json["player_refferal"]); }

void setRefferalView(const Json& json) { replaceFrom(state.myRefferal, json["refferal_view"]); }

}  // namespace RefferalDataSet
