/*
 * Defines the guild boss popups and the panels and slots inside them, all in an unnamed namespace,
 * so other code reaches them through the UI::Type values registered at the end. On activation each
 * popup reads the current state from GuildBossDataSet and fills child nodes that were bound by
 * name at construction. Member lists come through GuildBossLogic instead, which hands its rows to
 * a callback that fills a scroll list. Grade-based popups share the small lookup helpers at the
 * top, which return null or 0 when a table row is absent. The two last-season popups also
 * overwrite their stored data with an empty Json when the user goes back.
 */
#include "view/guild/boss/GuildBossPopups.h"

#include <algorithm>
#include <map>
#include <memory>

#include "control/scroll/RecyclingScrollList.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/LinkedListMove.h"
#include "control/widgets/UITypeSetting.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/CommonEnumUtil.h"
#include "game/data/guild/Guild.h"
#include "game/data/guild_boss/GuildBoss.h"
#include "game/data/guild_boss/GuildBossModel.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildBossDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/logic/GuildBossLogic.h"
#include "game/reward/ResultItemUtil.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ZUtil.h"
#include "view/guild/boss/GuildBossSample.h"
#include "view/guild/boss/GuildBossSlots.h"
#include "view/reward/SlotResultReward.h"
#include "view/widgets/UIObjEnum.h"

namespace {

using UI::Type;
using Target = ResultItem::Target;

// Goes from the running season to its boss row through guild_boss_id. Returns null when there is
// no season, so callers must test the result before reading monster_grade_id.
Ref<GuildBossModel> seasonModel() {
  const auto season = GuildBossDataSet::GetGuildBossSeason();
  return season ? GuildBossDataSet::GetBossModel(season->guild_boss_id) : nullptr;
}

/// The monster of one grade of the season's boss.
Ref<GuildBossMonsterModel> monsterOfGrade(int grade) {
  // The lookup is a chain: season model, then the row for monster_grade_id and grade, then the
  // monster that row names. A gap at any step yields null instead of a dereference, and callers
  // then skip the picture, name and attribute.
  const auto model = seasonModel();
  const auto gradeRow = model ? GuildBossDataSet::GetMonsterGradeModel(model->monster_grade_id, grade) : nullptr;
  return gradeRow ? GuildBossDataSet::GetMonsterModel(gradeRow->monster_id) : nullptr;
}

// Purification required to finish a grade. A grade without a row for this season gives 0, so the
// text reads "/ 0" rather than failing.
int needPurify(int grade) {
  const auto row = GuildBossDataSet::GetMonsterGradeModelBySeason(grade);
  return row ? row->need_purify : 0;
}

// Guild coins paid for purifying the grade, taken from the reward table and not from the monster
// rows. It is 0 when the grade has no reward row.
int gradeCoin(int grade) {
  const auto row = GuildBossDataSet::GetRewardModel(grade);
  return row ? row->purify_guild_coin : 0;
}

/// An emblem drawn from its frame and picture: frame 0 draws none.
struct Emblem {
  ui::Image frame;
  ui::Image thumb;

  // Const because it changes the nodes behind the two handles and not the handles themselves,
  // which lets callers use it on emblems reached through const references. The frame decides for
  // both images: a thumbId passed along with frame 0 is ignored.
  void Build(int frameId, int thumbId) const {
    frame.setActive(frameId != 0);
    thumb.setActive(frameId != 0);
    // Leaves before the sprite lookups, so frame 0 is never looked up in GuildDataSet.
    if (frameId == 0) return;
    frame.set(GuildDataSet::GetFrameSprite(frameId));
    thumb.set(GuildDataSet::GetThumbSprite(thumbId));
  }
};

// ---- the information popup ----

/// One grade at a time: its boss, its requirement and state, its reward and the members' ranking at that grade.
class PanelGuildBossInfoGrade final : public ui::View {
 public:
  using View::View;

  // Must run before OnActivate, which dereferences _gradeMove; PopupGuildBossInfo calls it from
  // its own onCreate. The arrow buttons are handed to the mover, and BuildInfo is the callback it
  // gets for redrawing the panel.
  void OnCreate() {
    _gradeMove = std::make_unique<LinkedListMove<int>>(false, Callback<bool>{this, &PanelGuildBossInfoGrade::BuildInfo},
                                                       _prevGradeBtn, _nextGradeBtn);
  }

  void OnActivate(int grade) {
    setActive(true);
    _model = seasonModel();
    // Offers grades from 1 up to one past the requested grade, leaving out those without a row.
    // Opened on 2 with rows for 1, 2 and 3, the list is {1, 2, 3}; if the table ends at 2, it is
    // {1, 2}. Without a season model the loop body never runs.
    std::vector<int> grades;
    for (int g = 1; _model && g <= grade + 1; ++g) {
      if (GuildBossDataSet::GetMonsterGradeModel(_model->monster_grade_id, g)) grades.push_back(g);
    }
    // Keeps at least one entry in the list, because BuildInfo reads CurrentValue straight
    // afterwards. The max turns a grade of 0 or less into 1.
    if (grades.empty()) grades.push_back(std::max(grade, 1));
    _gradeMove->SetData(grades, grade);
    BuildInfo(false);
  }

  void OnDeactivate() {
    _rankingScroll->ClearCells();
    setActive(false);
  }

 private:
  // Redraws the whole panel for the grade the mover stands on. The bool exists to match the
  // mover's callback type and is ignored, so the direct call from OnActivate may pass either
  // value.
  void BuildInfo(bool) {
    const int g = _gradeMove->CurrentValue();
    _gradeText.set(GuildBossDataSet::GetGradeStr(g));
    if (const auto monster = monsterOfGrade(g)) {
      _bossThumb.set(GuildBossDataSet::GetBossThumb(monster->monster_id));
      _nameText.set(GuildBossDataSet::GetGuildBossName(monster->monster_id));
      _attributeType.set(CommonEnumUtil::getAttributeSprite(monster->attribute));
    }
    const int need = needPurify(g);
    _needPurifyCountText.set(" / " + ZUtil::commaNotation(need));
    // The boss now being fought splits the grades into cleared, ongoing and not yet reached. With
    // the boss at grade 2 and a purify_count of 41, grade 1 shows its full requirement, grade 2
    // shows 41 and grade 3 shows 0. With no current boss, c falls back to 1, so grade 1 counts as
    // ongoing with 0 purified.
    const auto current = GuildBossDataSet::GetGuildBossMonster();
    const int c = current ? current->grade : 1;
    std::string state;
    if (g < c) {
      _purifyCountText.set(ZUtil::commaNotation(need));
      state = "GUILDBOSS.INFO_STATE_CLEAR";
    } else if (g == c) {
      _purifyCountText.set(ZUtil::commaNotation(current ? current->purify_count : 0));
      state = "GUILDBOSS.INFO_STATE_ONGOING";
    } else {
      _purifyCountText.set("0");
      state = "GUILDBOSS.INFO_STATE_NONE";
    }
    _stateText.set(Locale::get("GUILDBOSS.INFO_STATE") + ": " + Locale::get(state));
    _guildCoinSlot->BuildInfo(Target::GuildCoin, 0, BBNumber(gradeCoin(g)));
    // The ranking is delivered separately to AfterList, while the rest of the panel is filled from
    // data already at hand.
    GuildBossLogic::GetBattleMember(g, {this, &PanelGuildBossInfoGrade::AfterList});
  }

  void AfterList(const RefList<PlayerGuildBossBattleInfo>& rows) {
    if (rows.empty()) {
      // Drops the cells built for the grade shown before, so an empty ranking displays the notice
      // alone and not another grade's members.
      _rankingScroll->ClearCells();
      return _emptyObj.setActive(true);
    }
    _emptyObj.setActive(false);
    _rankingScroll->build<SlotGuildBossMemberRanking>(GuildBossRanking::rankingParams(rows));
  }

  ui::Text _gradeText = child("gradeText");
  ui::Button _prevGradeBtn = child("prevGradeBtn");
  ui::Button _nextGradeBtn = child("nextGradeBtn");
  ui::Image _bossThumb = child("bossThumb");
  ui::Text _nameText = child("nameText");
  ui::Image _attributeType = child("attributeType");
  ui::Text _purifyCountText = child("purifyCountText");
  ui::Text _needPurifyCountText = child("needPurifyCountText");
  ui::Text _stateText = child("stateText");
  ui::Nested<SlotResultRewardBtn> _guildCoinSlot = child("guildCoinSlot");
  ui::Nested<RecyclingScrollList> _rankingScroll = child("rankingScroll");
  ui::Node _emptyObj = child("emptyObj");
  std::unique_ptr<LinkedListMove<int>> _gradeMove;
  Ref<GuildBossModel> _model;
};

/// A member's tickets and battles. Layout: guild/boss/SlotGuildBossInfoMember.
class SlotGuildBossInfoMember final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // Packs one row under the key that OnActivate reads back. The two must keep the same key and the
  // same Ref type.
  static Param MakeParam(const Ref<PlayerGuildBoss>& row) { return {{"playerGuildBoss", row}}; }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    Build(*param.get<Ref<PlayerGuildBoss>>("playerGuildBoss"));
  }

 private:
  void Build(const PlayerGuildBoss& row) {
    const auto member = GuildDataSet::getGuildMember(row.player_id);
    // Advanced before the check for a missing member, so that this path also cancels a pending
    // load. Suppose a cell asks for a figure with token 5 and is then reused for someone who has
    // left, making the token 6: the late callback compares 5 with 6 and returns, and the figure
    // stays hidden.
    const int token = ++_loadToken;
    if (!member) {
      _nameText.set(Locale::get("GUILD.TEAMWORK_QUIT_NAME"));
      _positionType.active(PlayerGuild::MemberPosition::member);
      _captainLoadingObj.setActive(false);
      _captainSD.setActive(false);
      _ticketEffect1.setActive(true);
      _ticketEffect2.setActive(true);
      return _totalCountText.set(Locale::getValue("GUILDBOSS.POPUP_LOG_TOTAL", "0"));
    }
    _nameText.setLiteral(member->player_name);
    _positionType.active(member->position);
    // The loading node covers the wait, and the figure stays hidden until the callback swaps the
    // two. Hiding it here matters for a reused cell, which may still show the previous member.
    _captainLoadingObj.setActive(true);
    _captainSD.setActive(false);
    // A row handed to another member before its figure arrived must not take the old one.
    SDManager::loadCaptainAssetUI(_captainSD, member->captainView, "", {this, [this, token] {
                                                                          if (token != _loadToken) return;
                                                                          _captainLoadingObj.setActive(false);
                                                                          _captainSD.setActive(true);
                                                                        }});
    const int max = GuildBossDataSet::GetConst()->max_ticket;
    // The second effect appears as soon as a ticket is missing, and the first one too unless
    // exactly one ticket is left. With max_ticket at 2, a row with 2 tickets shows neither, 1
    // shows the second alone and 0 shows both.
    _ticketEffect2.setActive(row.ticket < max);
    _ticketEffect1.setActive(row.ticket < max && row.ticket != 1);
    _totalCountText.set(Locale::getValue("GUILDBOSS.POPUP_LOG_TOTAL", ZUtil::commaNotation(row.battle_count)));
  }

  UITypeSetting _positionType = child("positionType");
  ui::FigureView _captainSD = child("captainSD");
  ui::Node _captainLoadingObj = child("captainLoadingObj");
  ui::Text _nameText = child("nameText");
  ui::Node _ticketEffect1 = child("ticketEffect1");
  ui::Node _ticketEffect2 = child("ticketEffect2");
  ui::Text _totalCountText = child("totalCountText");
  int _loadToken = 0;
};

// The list of members, one cell for each row the logic returns. Unlike the grade panel it does not
// make itself visible on activation; the popup's toggles decide that.
class PanelGuildBossInfoMember final : public ui::View {
 public:
  using View::View;

  void OnActivate() { GuildBossLogic::GetMemberGuildBoss({this, &PanelGuildBossInfoMember::BuildScroll}); }
  void OnDeactivate() {
    _scroll->ClearCells();
    setActive(false);
  }

 private:
  void BuildScroll(const RefList<PlayerGuildBoss>& rows) {
    _scroll->build<SlotGuildBossInfoMember>(mapped(rows, SlotGuildBossInfoMember::MakeParam));
  }

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
};

/// The boss of the season grade by grade, and the members in the fight.
class PopupGuildBossInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // Each handler sets both panels from its own toggle's value, so whichever toggle reports a
    // change, exactly one panel ends up visible.
    _gradeToggle.onChange(this, [this](bool on) {
      _gradePanel->setActive(on);
      _memberPanel->setActive(!on);
    });
    _guildMemberToggle.onChange(this, [this](bool on) {
      _memberPanel->setActive(on);
      _gradePanel->setActive(!on);
    });
    _gradePanel->OnCreate();
  }

  // Both panels are activated whichever tab is selected, so their lists are requested up front and
  // switching tabs merely changes visibility. A missing "grade" parameter opens grade 1.
  void onActivate(const Param& param) override {
    _gradePanel->OnActivate(param.get<int>("grade", 1));
    _memberPanel->OnActivate();
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // The popup opens on the grade tab. When that toggle is already on there may be no change to
    // report, so the panels are set directly; otherwise turning it on leaves the switch to the
    // onChange handler. This has to follow onActivate, where the grade panel shows itself.
    if (_gradeToggle.isOn()) {
      _gradePanel->setActive(true);
      _memberPanel->setActive(false);
      return;
    }
    _gradeToggle.set(true);
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    _gradePanel->OnDeactivate();
    _memberPanel->OnDeactivate();
  }

 private:
  ui::Toggle _gradeToggle = child("gradeToggle");
  ui::Toggle _guildMemberToggle = child("guildMemberToggle");
  ui::Nested<PanelGuildBossInfoGrade> _gradePanel = child("gradePanel");
  ui::Nested<PanelGuildBossInfoMember> _memberPanel = child("memberPanel");
};

// ---- the small popups ----

/// The boss of a grade seen for the first time this season.
class PopupGuildBossNext final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    const auto monster = GuildBossDataSet::GetGuildBossMonster();
    // Both rows hang off the current monster, so a non-null model implies a non-null monster; the
    // later read of monster->grade relies on that. Without a model the popup stops before touching
    // its texts or figure.
    const auto model = monster ? monster->GetModel() : nullptr;
    const auto gradeRow = monster ? monster->GetGradeModel() : nullptr;
    _grade = gradeRow ? gradeRow->grade : 0;
    if (!model) return;
    _bossNameText.set(GuildBossDataSet::GetGuildBossName(model->monster_id));
    SDManager::SetMonsterSkeletonGraphic(_bossSD, model->monster_id, true, {this, [this] {
                                                                              engine::Skeleton& skeleton =
                                                                                  _bossSD.skeleton();
                                                                              // Runs once the figure is ready. A skeleton with an
                                                                              // entrance animation plays it once on track 0 and
                                                                              // then loops "idle" on the same track; one without
                                                                              // "init" is left as the loader set it up.
                                                                              if (!skeleton.hasAnimation("init"))
                                                                                return;
                                                                              skeleton.play(0, "init", false);
                                                                              skeleton.queue(0, "idle", true);
                                                                            }});
    _gradeText.set(Locale::getValue("GUILDBOSS.BOSS_APPEAR", ZUtil::commaNotation(monster->grade)));
    _purifyCountText.set(ZUtil::commaNotation(gradeRow ? gradeRow->need_purify : 0));
  }

 private:
  ui::Text _bossNameText = child("bossNameText");
  ui::FigureView _bossSD = child("bossSD");
  ui::Text _gradeText = child("gradeText");
  ui::Text _purifyCountText = child("purifyCountText");
  int _grade = 0;
};

/// One grade as complete, with its guild coin reward.
class PopupGuildBossReward final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param& param) override {
    const int g = param.get<int>("grade", 1);
    _gradeText.set(GuildBossDataSet::GetGradeStr(g));
    if (const auto monster = monsterOfGrade(g)) {
      _bossThumb.set(GuildBossDataSet::GetBossThumb(monster->monster_id));
      _nameText.set(GuildBossDataSet::GetGuildBossName(monster->monster_id));
      _attributeUiTypeSetting.set(CommonEnumUtil::getAttributeSprite(monster->attribute));
    }
    // The requirement is written on both sides of the slash, without consulting actual progress: a
    // need of 50 reads "50 / 50". Opening this popup on an unfinished grade would therefore still
    // present it as finished.
    const int need = needPurify(g);
    _purifyCountText.set(ZUtil::commaNotation(need));
    _needPurifyCountText.set(" / " + ZUtil::commaNotation(need));
    _guildCoinSlot->BuildInfo(Target::GuildCoin, 0, BBNumber(gradeCoin(g)));
  }

 private:
  ui::Image _bossThumb = child("bossThumb");
  ui::Text _gradeText = child("gradeText");
  ui::Image _attributeUiTypeSetting = child("attributeType");
  ui::Text _nameText = child("nameText");
  ui::Text _purifyCountText = child("purifyCountText");
  ui::Text _needPurifyCountText = child("needPurifyCountText");
  ui::Nested<SlotResultRewardBtn> _guildCoinSlot = child("guildCoinSlot");
};

/// A league of the season's ranking and what it pays. Layout: guild/boss/SlotGuildBossRewardInfo.
class SlotGuildBossRewardInfo final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(const Ref<GuildBossSeasonRewardModel>& model) { return {{"model", model}}; }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    // The empty default makes an absent model come back as null, in which case the cell is left
    // unfilled.
    const auto model = param.get<Ref<GuildBossSeasonRewardModel>>("model", {});
    if (!model) return;
    _cashBtn->BuildInfo(Target::Cash, 0, BBNumber(model->cash));
    // Visibility is set in both directions, since a reused cell may have been hidden by a league
    // without this reward. The button is filled only when there is something to show.
    _randomItemBtn->setActive(model->random_hero_count != 0);
    if (model->random_hero_count != 0)
      _randomItemBtn->BuildInfo(Target::PickSoul, model->random_hero_id, BBNumber(model->random_hero_count));
    _guildFrameBtn->setActive(model->guild_frame_id != 0);
    // A frame is identified by its id and has no quantity, hence the amount of 0; an id of 0 means
    // the league grants no frame.
    if (model->guild_frame_id != 0) _guildFrameBtn->BuildInfo(Target::GuildFrame, model->guild_frame_id, BBNumber(0));
    _rankingText.set(rankRange(*model));
  }

  // Formats the span of places a league covers. A percentage row from 1 to 10 becomes "1% ~ 10%".
  // A row of absolute places is worded through the locale: 1 to 1 gives a single place, while 2 to
  // 5 gives two joined by " ~ ".
  static std::string rankRange(const GuildBossSeasonRewardModel& model) {
    if (model.IsPercent()) return ZUtil::commaNotation(model.start) + "% ~ " + ZUtil::commaNotation(model.end) + "%";
    std::string text = Locale::getValue("GUILDBOSS.RANKING_UNIT", ZUtil::commaNotation(model.start));
    if (model.start != model.end)
      text += " ~ " + Locale::getValue("GUILDBOSS.RANKING_UNIT", ZUtil::commaNotation(model.end));
    return text;
  }

 private:
  ui::Text _rankingText = child("rankingText");
  ui::Nested<SlotResultRewardBtn> _cashBtn = child("cashBtn");
  ui::Nested<SlotResultRewardBtn> _randomItemBtn = child("randomItemBtn");
  ui::Nested<SlotResultRewardBtn> _guildFrameBtn = child("guildFrameBtn");
};

/// What a season and a battle pay.
class PopupGuildBossRewardInfo final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // As the tabs are mutually exclusive, each handler shows its own section and hides the other,
    // which keeps the pair consistent whichever one fires.
    _seasonToggle.onChange(this, [this](bool on) {
      _seasonObj.setActive(on);
      _battleObj.setActive(!on);
    });
    _battleToggle.onChange(this, [this](bool on) {
      _battleObj.setActive(on);
      _seasonObj.setActive(!on);
    });
    // A battle pays no contribution.
    _battleGuildContributionSlot->setActive(false);
  }

  void onActivate(const Param&) override {
    _scroll->build<SlotGuildBossRewardInfo>(
        mapped(GuildBossDataSet::GetSeasonRewardModelList(), SlotGuildBossRewardInfo::MakeParam));
    BuildBattle();
    // The player may have no record for this season, in which case the battle count shows 0.
    const auto fighter = GuildBossDataSet::GetPlayerGuildBoss();
    _battleCountText.set(
        Locale::getValue("GUILDBOSS.REWARD_BATTLE_COUNT", ZUtil::commaNotation(fighter ? fighter->battle_count : 0)));
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // Selects the season tab only if neither toggle is on, so a tab that is already selected stays
    // selected when the popup opens.
    if (!_seasonToggle.isOn() && !_battleToggle.isOn()) _seasonToggle.set(true);
  }

 private:
  /// What a battle at the boss's present grade pays, and what the battle that purifies the grade pays besides.
  void BuildBattle() {
    // With no current boss the rewards of grade 1 are shown. A grade without a reward row shows
    // zeros, so the three slots are rebuilt in every case and keep nothing from an earlier
    // opening.
    const auto monster = GuildBossDataSet::GetGuildBossMonster();
    const auto reward = GuildBossDataSet::GetRewardModel(monster ? monster->grade : 1);
    _battleFameSlot->BuildInfo(Target::GuildFame, 0, BBNumber(reward ? reward->battle_fame : 0));
    _battleGuildCoinSlot->BuildInfo(Target::GuildCoin, 0, BBNumber(reward ? reward->battle_guild_coin : 0));
    _purifyGuildCoinSlot->BuildInfo(Target::GuildCoin, 0, BBNumber(reward ? reward->purify_guild_coin : 0));
  }

  ui::Toggle _seasonToggle = child("seasonToggle");
  ui::Toggle _battleToggle = child("battleToggle");
  ui::Node _seasonObj = child("seasonObj");
  ui::Node _battleObj = child("battleObj");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Text _battleCountText = child("battleCountText");
  ui::Nested<SlotResultRewardBtn> _battleFameSlot = child("battleFameSlot");
  ui::Nested<SlotResultRewardBtn> _battleGuildCoinSlot = child("battleGuildCoinSlot");
  ui::Nested<SlotResultRewardBtn> _battleGuildContributionSlot = child("battleGuildContributionSlot");
  ui::Nested<SlotResultRewardBtn> _purifyGuildCoinSlot = child("purifyGuildCoinSlot");
};

/// The guilds at the top of the last season.
class PopupGuildBossSeasonChampion final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // Binds the layout nodes "guild1" to "guild3" once and keys them by rank, so onActivate can
    // place a history row directly by its rank.
    for (int rank = 1; rank <= 3; ++rank) {
      const ui::Node slot = child(fmt::format("guild{}", rank));
      _guildSlotDic.emplace(rank,
                            GuildSlot{{slot.child("emblemFrame"), slot.child("emblemThumb")}, slot.child("guildName")});
    }
  }

  void onActivate(const Param&) override {
    // A rank that the last season left empty shows nobody, never an earlier season's guild.
    for (const auto& [rank, slot] : _guildSlotDic) {
      slot.emblem.Build(0, 0);
      slot.name.set(Locale::get("GUILDBOSS.CHAMPION_NONE"));
    }
    for (const auto& row : GuildBossDataSet::GetGuildBossSeasonHistoryList()) {
      const auto found = _guildSlotDic.find(row->rank);
      // Rows ranked outside 1 to 3 have no slot, and a guild_id of 0 stands for no guild. Both are
      // skipped, leaving the slot with the placeholder set above.
      if (found == _guildSlotDic.end() || row->guild_id == 0) continue;
      found->second.emblem.Build(row->frame_id, row->thumb_id);
      found->second.name.setLiteral(row->name);
    }
  }

  // Going back replaces the stored history with an empty Json, which the popup would read on its
  // next opening. Merely deactivating the popup does not do this.
  void onBack() override {
    UIBase::onBack();
    GuildBossDataSet::SetGuildBossSeasonHistory(Json());
  }

 private:
  struct GuildSlot {
    Emblem emblem;
    ui::Text name;
  };
  std::map<int, GuildSlot> _guildSlotDic;
};

/// The guild's own result in the last season, and what it paid.
class PopupGuildBossSeasonReward final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    const auto guild = GuildDataSet::getGuild();
    // Frame 0 stands in when there is no guild, which hides both emblem images.
    _emblem.Build(guild ? guild->frame_id : 0, guild ? guild->thumb_id : 0);
    _nameText.setLiteral(guild ? guild->name : "");
    // The result comes from the snapshot of the finished season, not from the running one. Without
    // it the emblem and name are still filled, but grade, rank and rewards are not.
    _snapshot = GuildBossDataSet::GetGuildBossSnapshot();
    if (!_snapshot) return;
    _gradeText.set(Locale::getValue("GUILDBOSS.INFO_GRADE", ZUtil::commaNotation(_snapshot->grade)));
    _rankText.set(Locale::getValue("GUILDBOSS.RANKING_UNIT", ZUtil::commaNotation(_snapshot->rank)));
    // The reward row is chosen by the league stored in the snapshot; the rank is only displayed
    // and does not take part in the lookup.
    const auto reward = GuildBossDataSet::GetSeasonRewardModel(_snapshot->league_id);
    if (!reward) return;
    _cashRewardBtn->BuildInfo(Target::Cash, 0, BBNumber(reward->cash));
    _randomHeroRewardBtn->BuildInfo(Target::PickSoul, reward->random_hero_id, BBNumber(reward->random_hero_count));
    _frameRewardBtn->setActive(reward->guild_frame_id != 0);
    if (reward->guild_frame_id != 0)
      _frameRewardBtn->BuildInfo(Target::GuildFrame, reward->guild_frame_id, BBNumber(0));
  }

  // Works like the champion popup's onBack: the snapshot in the data set is replaced by an empty
  // Json only when the user leaves this way. The popup's own _snapshot reference is not reset
  // here.
  void onBack() override {
    UIBase::onBack();
    GuildBossDataSet::SetGuildBossSnapshot(Json());
  }

 private:
  Emblem _emblem{child("emblemFrame"), child("emblemThumb")};
  ui::Text _nameText = child("nameText");
  ui::Text _gradeText = child("gradeText");
  ui::Text _rankText = child("rankText");
  ui::Nested<SlotResultRewardBtn> _cashRewardBtn = child("cashRewardBtn");
  ui::Nested<SlotResultRewardBtn> _randomHeroRewardBtn = child("randomHeroRewardBtn");
  ui::Nested<SlotResultRewardBtn> _frameRewardBtn = child("frameRewardBtn");
  Ref<GuildBossSnapshot> _snapshot;
};

/// The skills of every boss of the season.
class PopupGuildBossSkill final : public UIBase {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    const auto monsters = GuildBossDataSet::GetMonsterModelListBySeason();
    // Pairs slots and monsters by position and stops at the shorter list, so neither a layout with
    // few slots nor a season with few bosses is read past its end.
    for (int i = 0; i < countOf(_slotList) && i < countOf(monsters); ++i) {
      const ui::Node& slot = _slotList[i];
      const auto& monster = monsters[i];
      ui::Image(slot.child("bossThumb")).set(GuildBossDataSet::GetBossThumb(monster->monster_id));
      ui::Text(slot.child("skillNameText")).set(GuildBossDataSet::GetGuildBossSkillName(monster->monster_id));
      ui::Text(slot.child("skillDescText")).set(GuildBossDataSet::GetGuildBossSkillDesc(monster->monster_id));
      ui::Image(slot.child("attributeType")).set(CommonEnumUtil::getAttributeSprite(monster->attribute));
    }
  }

 private:
  std::vector<ui::Node> _slotList = childrenOf("slotList");
};

/// A managing member lights the guild's torch with the torches that its members have earned.
class PopupGuildBossTorch final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _uiObjEnum->OnCreate(Target::GuildBossTorch);
    _torchBtn.onClick(this, &PopupGuildBossTorch::OnClickTorchBtn);
  }

  void onActivate(const Param&) override {
    const auto boss = GuildBossDataSet::GetGuildBoss();
    // The cost shown and the cost tested on a click both come from torch_cost in the constants, so
    // the label and the check agree.
    _costText.set(
        ResultItemUtil::getAmountStr(Target::GuildBossTorch, 0, GuildBossDataSet::GetConst()->torch_cost, true));
    _uiObjEnum->BuildValue(BBNumber(boss ? boss->torch_count : 0));
    // The ratio is a fraction and is scaled to a percentage before formatting: 0.15 is passed on
    // as 15.
    _descText.set(Locale::getValue("GUILDBOSS.TORCH_EFFECT_DESC",
                                   (GuildBossDataSet::GetTorchDamageRatio() * 100).toSimpleString(0, 2)));
  }

 private:
  void OnClickTorchBtn() {
    const auto boss = GuildBossDataSet::GetGuildBoss();
    // Tests the guild's stock at the moment of the click, not the number drawn on opening. Having
    // exactly torch_cost torches is enough; fewer, or no boss data, gives a toast and sends no
    // request.
    if (!boss || boss->torch_count < GuildBossDataSet::GetConst()->torch_cost)
      return UIManager::playToast(Locale::get("SERVER_lack_resource"));
    // Closing and publishing wait for the callback from Torch, so listeners are told after the
    // popup has been asked to close and not at the moment of the click.
    GuildBossLogic::Torch({this, [this] {
                             onBack();
                             MM::pub(MM::Key::GuildBossTorch);
                           }});
  }

  ui::Button _torchBtn = child("torchBtn");
  ui::Text _costText = child("costText");
  ui::Nested<UIObjEnum> _uiObjEnum = child("torchEnum");
  ui::Text _descText = child("descText");
};

// Initialising this constant performs the registrations as a side effect, during static
// initialisation. Each entry ties a UI::Type to its class, its layout path and a sample that
// prepares data and returns the opening Param. The add() results must share one type, because auto
// deduces an initializer_list from the braces. A new popup needs an entry here to be registered.
const auto registered = {
    UIMeta::popup<PopupGuildBossInfo>(Type::GuildBossInfo, "guild/boss/PopupGuildBossInfo")
        .sample([] { return GuildBossSample::leaveFight().set("grade", 2); })
        .add(),
    UIMeta::popup<PopupGuildBossNext>(Type::GuildBossNextBoss, "guild/boss/PopupGuildBossNext")
        .sample(GuildBossSample::leaveFight)
        .add(),
    UIMeta::popup<PopupGuildBossReward>(Type::GuildBossReward, "guild/boss/PopupGuildBossReward")
        .sample([] { return GuildBossSample::leaveFight().set("grade", 1); })
        .add(),
    UIMeta::popup<PopupGuildBossRewardInfo>(Type::GuildBossRewardInfo, "guild/boss/PopupGuildBossRewardInfo")
        .sample(GuildBossSample::leaveFight)
        .add(),
    UIMeta::popup<PopupGuildBossSeasonChampion>(Type::GuildBossSeasonChampion,
                                                "guild/boss/PopupGuildBossSeasonChampion")
        .sample(GuildBossSample::leaveLastSeason)
        .add(),
    UIMeta::popup<PopupGuildBossSeasonReward>(Type::GuildBossSeasonReward, "guild/boss/PopupGuildBossSeasonReward")
        .sample(GuildBossSample::leaveLastSeason)
        .add(),
    UIMeta::popup<PopupGuildBossSkill>(Type::GuildBossSkillInfo, "guild/boss/PopupGuildBossSkill")
        .sample(GuildBossSample::leaveFight)
        .add(),
    UIMeta::popup<PopupGuildBossTorch>(Type::GuildBossTorch, "guild/boss/PopupGuildBossTorch")
        .sample(GuildBossSample::leaveFight)
        .add(),
};

}  // namespace
