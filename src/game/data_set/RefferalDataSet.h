#pragma once

#include "base/Ref.h"

class Json;
struct PlayerRefferal;
struct RefferalConstModel;
struct RefferalView;

namespace RefferalDataSet {

void InitModel(const Json& json);
Ref<RefferalConstModel> getRefferalConstModel();
Ref<PlayerRefferal> getPlayerRefferal();
/// The player who brought this one in.
Ref<RefferalView> getMyRefferalView();

// Each takes a whole reply, and keeps what that lacks.
void initRefferal(const Json& json);
void setPlayerRefferal(const Json& json);
void setRefferalView(const Json& json);

}  // namespace RefferalDataSet
