#pragma once

#include <tuple>

#include "control/ui/UIBase.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "engine/ui/Widgets.h"
#include "game/screens/Ranking.h"
#include "view/guild/GuildEmblem.h"

struct RankingItem;
struct RankingItemGuild;

/// One player's standing on a player, contents or newcomers' board; also the player's own row under the list.
/// Layout: ranking/SlotRanking.
class SlotRanking final : public CustomSlotInterface {
 public:
  using RankingState = PageNewRankingScreen::RankingState;
  using CustomSlotInterface::CustomSlotInterface;

  static Param makeParam(RankingState state, Ref<RankingItem> rankingItem);

  void OnCreate() override;
  void OnActivate(const Param& param) override;
  /// A record of another row type than the board's counts as none.
  void BuildMyRanking(RankingState state, Ref<RankingItem> rankingItem);

 private:
  void Build();
  void BuildPromote();
  void BuildStage();
  void BuildTower();
  void BuildArena();
  void BuildWasteland();
  void BuildDefault();
  void BuildEmpty();
  void AfterLoadCaptainAsset();
  void OnClickBtn();

  ui::Node _rankContentObj = child("rankContentObj");
  ui::Node _coverObj = child("coverObj");
  ui::Node _emptyObj = child("emptyObj");
  ui::Text _rankingText = child("rankingText");
  ui::FigureView _captainSD = child("captainSD");
  ui::Text _levelText = child("levelText");
  ui::Text _tagText = child("tagText");
  ui::Text _nameText = child("nameText");
  ui::Text _guildText = child("guildText");
  ui::Text _arenaPointText = child("arenaPointText");
  ui::Image _leagueImage = child("leagueImage");
  ui::Text _stageText = child("stageText");
  ui::Text _floorText = child("floorText");
  ui::Text _weekLevelText = child("weekLevelText");
  ui::Text _awakenText = child("awakenText");
  ui::Text _grade5Text = child("grade5Text");
  ui::Text _grade4Text = child("grade4Text");
  ui::Text _grade3Text = child("grade3Text");
  UITypeSetting _rankingTypeSetting = child("rankingTypeSetting");
  UITypeSetting _contentsTypeSetting = child("contentsTypeSetting");
  ui::Button _thisBtn = root();
  ui::Node _loadingObj = child("loadingObj");
  RankingState _state = RankingState::None;
  Ref<RankingItem> _rankingItem;

  /// Whose figure the row shows, in which look: the figure is the costly part and loads only when this changes.
  using Subject = std::tuple<int, int, int, int, int, int, int, int, int>;
  Subject _shownSubject{-1, 0, 0, 0, 0, 0, 0, 0, 0};
  /// A figure that arrives after the row was given to someone else is dropped.
  int _generation = 0;
};

/// One guild's standing on a guild board; also the player's guild under the list. Layout: ranking/SlotGuildRanking.
class SlotGuildRanking final : public CustomSlotInterface {
 public:
  using GuildRankingState = PageNewRankingScreen::GuildRankingState;
  using CustomSlotInterface::CustomSlotInterface;

  static Param makeParam(GuildRankingState state, Ref<RankingItemGuild> rankingItemGuild);

  void OnCreate() override;
  void OnActivate(const Param& param) override;
  void BuildMyGuildRanking(GuildRankingState state, Ref<RankingItemGuild> rankingItem);

 private:
  void Build();
  void BuildFame();
  void BuildGuildBoss();
  void OnClickBtn();
  void afterRefreshPlayerGuild();

  ui::Node _rankContentObj = child("rankContentObj");
  ui::Node _coverObj = child("coverObj");
  ui::Node _emptyObj = child("emptyObj");
  ui::Text _rankingText = child("rankingText");
  ui::Text _guildNameText = child("guildNameText");
  ui::Text _levelText = child("levelText");
  UITypeSetting _slotTypeSetting = child("slotTypeSetting");
  ui::Text _scoreText = child("scoreText");
  ui::Text _bossGradeText = child("bossGradeText");
  ui::Text _bossPurifyText = child("bossPurifyText");
  ui::Node _emblemParent = child("emblemParent");
  /// One emblem object a frame id the row has shown.
  ObjGuildEmblemPool _objGuildEmblemPool{_emblemParent};
  ui::Button _thisBtn = root();
  UITypeSetting _rankingTypeSetting = child("rankingTypeSetting");
  GuildRankingState _state = GuildRankingState::None;
  Ref<RankingItemGuild> _rankingItemGuild;
};
