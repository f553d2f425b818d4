#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Ref.h"
#include "engine/ui/FigureView.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"
#include "util/Param.h"

struct PlayerRaidBattle;
struct RaidBattleInfo;
struct RaidMemberView;
struct ResultItem;

// What the raid screens share.
namespace RaidScreens {

// When the assist guide was closed, and whether the player asked not to see it again.
constexpr auto GUIDE_DATE_KEY = "RaidAssistGuideDate";
constexpr auto GUIDE_SHOW_KEY = "RaidAssistGuideShow";

/// `UI::Type::RaidRank` and `UI::Type::RaidLog`.
Param MakeRankParam(Ref<RaidBattleInfo> raid, RefList<PlayerRaidBattle> records);
/// `UI::Type::RaidSearchRate`.
Param MakeRateParam(int grade);

/// For the gallery: a running season, two raids of other players with their summoners, and one of the player's
/// own that has ended, where no "raid/page" has brought them yet.
void FillSamples();

/// A player's captain, name, level and guild mark on a raid row. Its layout names "captainSD", "captainLoadingObj",
/// "captainNameText", "captainLevelText" and "guildMemberObj".
class CaptainRow {
 public:
  explicit CaptainRow(const ui::Node& root);

  /// Without a view the row is left blank; a figure that arrives after the row shows another player is dropped.
  void Build(const RaidMemberView* view, int playerId);

 private:
  ui::FigureView _captainSD;
  ui::Node _captainLoadingObj;
  ui::Text _captainNameText;
  ui::Text _captainLevelText;
  ui::Node _guildMemberObj;
  int _loadCount = 0;
};

}  // namespace RaidScreens
