/*
 * Requests the gacha page, pulls and mileage exchanges; both exchanges share one callback slot, so
 * the newer call's callback replaces the older.
 */
#pragma once

#include "base/Callback.h"
#include "game/data_set/GachaDataSet.h"

struct HeroView;
struct ResultItem;

namespace GachaLogic {

void gachaPage(Callback<> cb);
void pickGacha(int gachaId, int count, GachaDataSet::GachaCostType costType, Callback<RefList<HeroView>> cb);
void useMileageNormal(Callback<Ref<ResultItem>> cb);
void useMileageEvent(int gachaId, int heroId, Callback<Ref<ResultItem>> cb);

}  // namespace GachaLogic
