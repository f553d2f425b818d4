#include "view/raid/RaidScreens.h"

#include "game/combat/scene/SDManager.h"
#include "game/data/raid/PlayerRaid.h"
#include "game/data_set/GuildDataSet.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/ZUtil.h"

namespace RaidScreens {

Param MakeRankParam(Ref<RaidBattleInfo> raid, RefList<PlayerRaidBattle> records) {
  return {{"raidBattleInfo", raid}, {"playerRaidBattleList", records}};
}

Param MakeRateParam(int grade) { return {{"grade", grade}}; }

CaptainRow::CaptainRow(const ui::Node& root)
    : _captainSD(root.child("captainSD")),
      _captainLoadingObj(root.child("captainLoadingObj")),
      _captainNameText(root.child("captainNameText")),
      _captainLevelText(root.child("captainLevelText")),
      _guildMemberObj(root.child("guildMemberObj")) {}

void CaptainRow::Build(const RaidMemberView* view, int playerId) {
  const int shown = ++_loadCount;
  _captainSD.setActive(false);
  _captainLoadingObj.setActive(view != nullptr);
  _guildMemberObj.setActive(view && GuildDataSet::IsGuildMember(playerId, false));
  if (!view) {
    // A recycled row must not keep the last player's name.
    _captainNameText.set("");
    _captainLevelText.set("");
    return Log::e("No member view of the player ", playerId);
  }
  _captainNameText.setLiteral(view->player_name);
  _captainLevelText.set(Locale::getValue("COMMON.LEVEL", ZUtil::commaNotation(view->player_level)));
  SDManager::loadCaptainAssetUI(_captainSD, view->captainView, "", [this, shown] {
    if (shown != _loadCount) return;  // the row shows somebody else by now
    _captainSD.setActive(true);
    _captainLoadingObj.setActive(false);
  });
}

}  // namespace RaidScreens
