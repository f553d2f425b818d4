#pragma once

#include "base/Json.h"
#include "base/Ref.h"

struct GachaAdjust;
struct GachaConstModel;
struct GachaModel;
struct PlayerGacha;

/// The gacha banners, their hero pools, and the player's pulls and mileage. Each JSON setter takes a whole reply and
/// does nothing when that lacks its member.
namespace GachaDataSet {

NAMED_ENUM(GachaCostType, Cash, Adv, GachaTicket);
constexpr auto GACHA_SKIP_LOCAL_KEY = "gacha_skip_local_key";

/// Loads the tables and forgets the player's state. The hero tables must be loaded first.
void initModel(const Json& payload);

Ref<GachaConstModel> getGachaConstModel();
/// The mileage price of an exchange, 400 before the constants are loaded. Nothing in the game calls it.
int getMileageMax();
Ref<GachaModel> getGachaModel(int id);
RefList<GachaModel> getModelList();
RefList<GachaModel> getModelListByOrder();
/// The pool's active heroes; null for an unknown pool.
const std::vector<int>* getHeroPoolList(int id);

Ref<PlayerGacha> setPlayerGacha(const Json& payload);
Ref<PlayerGacha> getPlayerGacha();
/// Replaces all mileage rows.
void setGachaAdjustList(const Json& payload);
/// Stores the one row, or the rows, of the reply over those of the same banners.
void updateGachaAdjust(const Json& payload);
/// Nothing in the game calls it.
void updateGachaAdjust(const Ref<GachaAdjust>& adjust);
/// The same, under the name that the page's reply, which brings every banner's row, is stored by.
inline void updateGachaAdjustList(const Json& payload) { updateGachaAdjust(payload); }
Ref<GachaAdjust> getGachaAdjust(int gachaId);

}  // namespace GachaDataSet
