/*
 * Fills a read-only table with the captain's stats from the combat data passed in. The slots found
 * in the layout are keyed by stat type, so they decide which stats are asked for and shown.
 * Ordinary stats get a second value from the indoor map, while resistances go to a separate list
 * with a builder of their own. Two buttons open further status popups.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data/captain/CaptainCombatData.h"
#include "game/data/captain/PlayerCaptain.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/screens/Captain.h"
#include "util/ZUtil.h"
#include "view/hero/SlotStatLevel.h"

namespace {

/// Every stat of the captain in the viewed preset, beside the same stat aboard the vessel.
class PopupCaptainInfoStatus final : public UIBase, public PopupCaptainInfoStatusScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _basicStatBtn.onClick([] { UIManager::show(UI::Type::HeroInfoBasicStatus); });
    _velkorStatBtn.onClick([] { UIManager::show(UI::Type::HeroInfoVelkorStatus); });
  }

  void onActivate(const Param& param) override {
    const auto data = param.get<Ref<CaptainCombatData>>("captainCombatData");
    // Without combat data the popup still opens, but the level and the slots are left as they
    // were.
    if (!data) return;
    _levelText.set(ZUtil::commaNotation(data->playerCaptain->GetCaptainLevel(Party::PartyType::None)));
    // Fetched once before the loop, since the map covers all stats and each slot just looks up its
    // own.
    const StatMap indoor = data->GetIndoorStatValue();
    for (const auto& [stat, slot] : _slotStatList) {
      slot->buildStat(stat, data->GetPlayerCaptainStat(stat), valueOr(indoor, stat));
    }
    for (const auto& [stat, slot] : _slotResistList) {
      const BBNumber value = data->GetPlayerCaptainStat(stat);
      // The builder takes two values, and a resistance passes the same one for both, without
      // consulting the indoor map.
      slot->buildResistStat(stat, value, value);
    }
  }

 private:
  ui::Text _levelText = child("levelText");
  ui::Button _basicStatBtn = child("basicStatBtn");
  ui::Button _velkorStatBtn = child("velkorStatBtn");
  // Adding a row for another stat to the layout is enough to have it filled, as the loops go by
  // the keys found here.
  OrderedMap<StatType, ui::Nested<SlotStatLevel>> _slotStatList = childrenOf("stats");
  OrderedMap<StatType, ui::Nested<SlotStatLevel>> _slotResistList = childrenOf("resists");
};

const auto registered =
    UIMeta::popup<PopupCaptainInfoStatus>(UI::Type::CaptainInfoStatus, "captain/PopupCaptainInfoStatus")
        .sample([] {
          // Uses preset 1 for both the preset and the trait list, which have to belong together
          // for the stats to match.
          return PopupCaptainInfoStatus::MakeParam(makeRef<CaptainCombatData>(PlayerDataSet::GetPlayerCaptain(),
                                                                              CaptainDataSet::GetPlayerPreset(1),
                                                                              CaptainDataSet::GetPlayerTraitList(1)));
        })
        .add();

}  // namespace
