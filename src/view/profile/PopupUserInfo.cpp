/*
 * Shows a player's profile: name, level, title, figure, records, rankings and parties. onActivate
 * takes a PlayerInfo and builds each section from it, and AfterActivate then brings the tabs into
 * line with the stage party shown first. The Build methods read _playerInfo and _curPartyView, so
 * those must be set before they run. While the popup is open, messages about name, title, look,
 * red dot and stage starts rebuild just the section concerned. A small second popup shows the
 * bonuses of a return to base.
 */
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "game/combat/flow/CombatMain.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/captain/CaptainView.h"
#include "game/data/familiar/FamiliarModel.h"
#include "game/data/party/PartyView.h"
#include "game/data/player/Player.h"
#include "game/data/player/PlayerInfo.h"
#include "game/data_set/ArenaDataSet.h"
#include "game/data_set/CaptainDataSet.h"
#include "game/data_set/FamiliarDataSet.h"
#include "game/data_set/FriendDataSet.h"
#include "game/data_set/PartyDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/data_set/StageDataSet.h"
#include "game/logic/FriendLogic.h"
#include "game/screens/Profile.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/ZUtil.h"
#include "view/party/SlotFormationPos.h"
#include "view/voyage/SlotReturnInfo.h"

namespace {

// The parties a profile can show, one per tab. AfterActivate looks up Stage in _partyToggles, so
// that tab has to exist.
NAMED_ENUM(PartyKind, Stage, Arena, Wasteland);

constexpr int Unranked = -1;

void toast(std::string_view key) { UIManager::playToast(Locale::get(key)); }

std::string rankText(int ranking) {
  // Only -1 gives "-"; any other number is put into the text as a place, so 4 is shown as fourth
  // place in the wording of the locale.
  return ranking == Unranked ? "-" : Locale::getValue("COMMON.RANK_PLACE", ZUtil::commaNotation(ranking));
}

/// A player's profile: the player's own, which he may edit, or another's, whom he may ask to be friends.
class PopupUserInfo final : public UIBase, public PopupUserInfoScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _editBtn.onClick(this, [this] {
      // Checked at the click, since the handler is set once while the profile shown can change
      // with each opening.
      if (_canEdit) UIManager::show(UI::Type::UserInfoEdit);
    });
    _adventureBuffBtn.onClick(this, [this] {
      if (_canEdit) UIManager::show(UI::Type::UserInfoBuff);
    });
    _curPartyInfoBtn.onClick(this, &PopupUserInfo::OnClickPartyInfoBtn);
    _addFriendBtn.onClick(this, &PopupUserInfo::OnClickAddFriendBtn);
    for (const auto& [kind, toggle] : _partyToggles) {
      toggle.onChange(this, [this, kind](bool isOn) {
        // Switching tabs also turns one off; only the one that goes on builds its party.
        if (isOn) BuildParty(kind);
      });
    }
  }

  void onActivate(const Param& param) override {
    // Must not be null: the next line already reads from it, as do nearly all the methods below.
    _playerInfo = param.get<Ref<PlayerInfo>>("player_info");
    _bannedSetting.active(_playerInfo->is_ban);
    // A banned player's profile shows the ban notice, and its achievement and ranking tabs cannot
    // be switched.
    _fpAchievementToggle.setInteractable(!_playerInfo->is_ban);
    _fpRankingToggle.setInteractable(!_playerInfo->is_ban);
    _isEdit = param.get<bool>("is_edit");
    _curPartyView = nullptr;
    BuildUserInfo();
    BuildCaptainSD();
    _guildNameText.set("");
    BuildRecord();
    BuildParty(PartyKind::Stage);
    BuildFriendBtn();
    BuildRedDot();
    // A new name or title touches only the texts, a new look only the figure, so each has its own
    // handler.
    listen({MM::Key::change_name, MM::Key::change_tag}, &PopupUserInfo::AfterChangePlayer);
    listen(MM::Key::captain_custom_change, &PopupUserInfo::AfterChangeCaptain);
    listen(MM::Key::ChangeCaptainCostumeRedDot, &PopupUserInfo::BuildRedDot);
    // Starting a stage can raise the best stage of the player's own profile while it is open.
    listen({MM::Key::NormalStageStart, MM::Key::EliteStageStart}, &PopupUserInfo::BuildBestStage);
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    if (!_fpAchievementToggle.isOn()) _fpAchievementToggle.set(true);
    const ui::Toggle& stage = _partyToggles.at(PartyKind::Stage);
    // Setting a toggle that is already on may bring no change event, so the party is then built
    // directly. If another tab is on, switching to Stage runs the handler from onCreate, which
    // builds it.
    stage.isOn() ? BuildParty(PartyKind::Stage) : stage.set(true);
  }

 private:
  bool isMine() const { return _playerInfo->player_id == PlayerDataSet::getPlayer()->id; }

  void BuildUserInfo() {
    // Takes both the opener's wish and the player's own id. The own profile opened with is_edit
    // false shows no edit buttons, and neither does another's opened with true.
    _canEdit = _isEdit && isMine();
    _editBtn.setActive(_canEdit);
    _adventureBuffBtn.setActive(_canEdit);
    // Other players' names are their own words, never markup.
    _nameText.setLiteral(_playerInfo->player_name);
    _levelText.set(ZUtil::playerLevelText(_playerInfo->player_level));
    _tagText.set(PlayerDataSet::GetTagName(_playerInfo->tag_id));
  }

  /// A figure that lands after another profile has been opened is not shown.
  void BuildCaptainSD() {
    // Each load takes a new number. If profile A loads as 1 and B is opened before A's figure
    // lands, the token is 2: A's callback sees 1, returns and leaves the loading sign on until B's
    // callback matches.
    const int token = ++_figureToken;
    _loadingObj.setActive(true);
    _captainSD.setActive(false);
    const auto view = _playerInfo->captainView;
    // A profile may have no captainView; the skin is then 0 instead of being read from null.
    SDManager::loadCaptainAssetUI(_captainSD, view, view ? view->set_skin : 0, SDManager::ANIM_IDLE,
                                  {this, [this, token] {
                                     if (token != _figureToken) return;
                                     _loadingObj.setActive(false);
                                     _captainSD.setActive(true);
                                   }});
  }

  // Fills the achievement and ranking texts from _playerInfo as it was handed over. Only the best
  // stage is worked out further, which is why it has a method of its own that can run again alone.
  void BuildRecord() {
    const PlayerInfo& info = *_playerInfo;
    _fpHeroCountText.set(ZUtil::commaNotation(info.hero_count));
    _fpHeroAwakeCountText.set(ZUtil::commaNotation(info.hero_awake_count));
    _fpReturnCountText.set(ZUtil::commaNotation(info.return_count));
    BuildBestStage();
    _fpTagCountText.set(ZUtil::commaNotation(info.tag_count));
    _fpArenaLeagueText.set(ArenaDataSet::GetLeagueName(info.current_arena_league));
    _fpStageCurrentRankingText.set(rankText(info.current_stage_ranking));
    _fpArenaCurrentRankingText.set(rankText(info.current_arena_ranking));
    _fpHeroCurrentRankingText.set(rankText(info.current_hero_ranking));
    _fpTowerCurrentRankingText.set(rankText(info.current_tower_ranking));
  }

  /// The best stage cleared, as the rankings count it too. The server knows the voyage as of its last save; the
  /// captain's own profile counts the stages cleared since, those behind the one that the voyage stands at and, after a
  /// return to base, those that it cleared before, also while it is open.
  void BuildBestStage() {
    const int best = _playerInfo->best_stage;
    // With best_stage 120, maxStage 118 and the voyage at stage 131, clearedHere is max(118, 130)
    // = 130, and the own profile shows 130. Someone else's shows 120, because the local stages say
    // nothing about them.
    const int clearedHere = std::max(StageDataSet::maxStage(), CombatMain::m_curStageIdx() - 1);
    _fpBestStageText.set(ZUtil::commaNotation(isMine() ? std::max(best, clearedHere) : best));
  }

  // Shows one of the three parties and remembers it in _curPartyView. The profile may lack that
  // party: the power is then "0", the slots are empty and the familiar is hidden.
  void BuildParty(PartyKind kind) {
    const PlayerInfo& info = *_playerInfo;
    _curPartyView = kind == PartyKind::Arena       ? info.arenaPartyView
                    : kind == PartyKind::Wasteland ? info.wastelandPartyView
                                                   : info.stagePartyView;
    _stagePartyText.set(Locale::get(kind == PartyKind::Arena       ? "USERINFO.PARTY_ARENA"
                                    : kind == PartyKind::Wasteland ? "USERINFO.PARTY_WASTELAND"
                                                                   : "USERINFO.PARTY_STAGE"));
    _stagePartyPowerText.set(_curPartyView ? _curPartyView->battle_power.toBattlePowerString() : "0");
    // Goes through all slots of the layout rather than the heroes, so that heroes of the party
    // shown before are cleared. With 5 slots and 3 heroes, slots 3 and 4 are built with hero id 0.
    for (int slot = 0; slot < countOf(_stagePartySlotList); ++slot) {
      const auto hero =
          _curPartyView && slot < countOf(_curPartyView->heroViewList) ? _curPartyView->heroViewList[slot] : nullptr;
      _stagePartySlotList[slot]->Build(slot, hero ? hero->hero_id : 0, hero ? hero->set_skin : 0, false, false);
    }
    // Comes last, as it reads the _curPartyView set above.
    BuildFamiliar();
  }

  void BuildFamiliar() {
    const int familiarId = _curPartyView ? _curPartyView->familiar_id : 0;
    _familiarObj.setActive(familiarId >= 1);
    // Ids below 1 mean no familiar. Returning here also protects the next line: without a party
    // the id is 0, so beyond this point _curPartyView is not null.
    if (familiarId < 1) return _nameFamiliarText.set("");
    const auto model = FamiliarDataSet::getModel(familiarId, _curPartyView->familiar_grade);
    // Without a model for this grade the icon of tier 0 is used.
    _iconImg.set(FamiliarDataSet::getFamiliarIcon(familiarId, model ? model->tier : 0));
    _nameFamiliarText.set(FamiliarDataSet::getFamiliarName(familiarId));
  }

  // Worked out when the profile opens. A request already sent does not hide the button; the click
  // answers that case with a toast.
  void BuildFriendBtn() { _addFriendBtn.setActive(!isMine() && !FriendDataSet::isFriend(_playerInfo->player_id)); }

  void BuildRedDot() { _editRedDotObj.setActive(CaptainDataSet::isExistCustomizeRedDot()); }

  void OnClickPartyInfoBtn() {
    // The popup reads from the view without a check, so it is not opened when the profile has no
    // such party.
    if (_curPartyView)
      UIManager::show(UI::Type::CaptainInfoBattlePower, PopupCaptainInfoBattlePowerScreen::MakeParam(_curPartyView));
  }

  void OnClickAddFriendBtn() {
    if (isMine()) return;
    const int targetId = _playerInfo->player_id;
    if (FriendDataSet::isSendRequestPlayer(targetId)) return toast("SERVER_already_send_friend_request");
    // Checked again at the click, because the button was built on opening and the friendship may
    // have begun since.
    if (FriendDataSet::isFriend(targetId)) return toast("SERVER_already_friend");
    // The callback captures nothing of this popup, so it does not depend on the popup still being
    // open.
    FriendLogic::sendRequest(targetId, [] { toast("FRIEND.SEND_REQUEST"); });
  }

  // Handles a new name or a new title alike: the copy takes over the player's present data, and
  // only the texts are built again. A message that arrives while someone else's profile is shown
  // is ignored.
  void AfterChangePlayer() {
    if (!isMine()) return;
    // The profile was given by the opener; a copy keeps the opener's record as it was.
    auto info = makeRef<PlayerInfo>(*_playerInfo);
    info->ChangePlayerInfo(PlayerDataSet::getPlayer());
    _playerInfo = info;
    BuildUserInfo();
  }

  void AfterChangeCaptain() {
    if (!isMine()) return;
    // Copied for the same reason as in AfterChangePlayer.
    auto info = makeRef<PlayerInfo>(*_playerInfo);
    info->captainView = PlayerDataSet::GetPlayerCaptain()->captainView;
    _playerInfo = info;
    // Takes a new token too, so a figure of the old look that is still loading is dropped when it
    // lands.
    BuildCaptainSD();
  }

  ui::Text _nameText = child("nameText");
  ui::Text _levelText = child("levelText");
  ui::Text _tagText = child("tagText");
  ui::FigureView _captainSD = child("captainSD");
  ui::Node _loadingObj = child("loadingObj");
  ui::Text _guildNameText = child("guildNameText");
  ui::Button _editBtn = child("editBtn");
  ui::Node _editRedDotObj = child("editRedDotObj");
  ui::Button _addFriendBtn = child("addFriendBtn");
  ui::Button _adventureBuffBtn = child("adventureBuffBtn");
  ui::Button _curPartyInfoBtn = child("curPartyInfoBtn");
  ui::Toggle _fpAchievementToggle = child("fpAchievementToggle");
  ui::Toggle _fpRankingToggle = child("fpRankingToggle");
  ui::Text _fpHeroCountText = child("fpHeroCountText/valueText");
  ui::Text _fpHeroAwakeCountText = child("fpHeroAwakeCountText/valueText");
  ui::Text _fpReturnCountText = child("fpReturnCountText/valueText");
  ui::Text _fpTagCountText = child("fpTagCountText/valueText");
  ui::Text _fpBestStageText = child("fpBestStageText/valueText");
  ui::Text _fpArenaLeagueText = child("fpArenaLeagueText/valueText");
  ui::Text _fpStageCurrentRankingText = child("fpStageCurrentRankingText/valueText");
  ui::Text _fpArenaCurrentRankingText = child("fpArenaCurrentRankingText/valueText");
  ui::Text _fpHeroCurrentRankingText = child("fpHeroCurrentRankingText/valueText");
  ui::Text _fpTowerCurrentRankingText = child("fpTowerCurrentRankingText/valueText");
  OrderedMap<PartyKind, ui::Toggle> _partyToggles = childrenOf("partyTabs");
  std::vector<ui::Nested<SlotFormationPos>> _stagePartySlotList = childrenOf("stagePartySlotList");
  ui::Text _stagePartyPowerText = child("stagePartyPowerText");
  ui::Text _stagePartyText = child("stagePartyText");
  ui::Node _familiarObj = child("familiarObj");
  ui::Image _iconImg = child("familiarObj/iconImg");
  ui::Text _nameFamiliarText = child("nameFamiliarText");
  UITypeSetting _bannedSetting = child("bannedSetting");

  Ref<PlayerInfo> _playerInfo;
  // The party on show, null if the profile has none of that kind. Set by BuildParty, read by
  // BuildFamiliar and by the party info button.
  Ref<PartyView> _curPartyView;
  // What the opener asked for; _canEdit is what results once the owner is checked as well.
  bool _isEdit = false;
  bool _canEdit = false;
  // Number of the latest figure load; only ever raised, so an older callback cannot match it
  // again.
  int _figureToken = 0;
};

/// The bonuses of the player's level that a return to base brings.
class PopupUserInfoBuff final : public UIBase {
 public:
  using UIBase::UIBase;

  // Needs no parameter: the slot builds its text anew at each opening.
  void onActivate(const Param&) override { _returnInfo->BuildText(); }

 private:
  ui::Nested<SlotReturnInfo> _returnInfo = child("returnInfo");
};

/// Someone else's profile: a name in another script that looks like markup, unranked in part.
Param sample() {
  auto info = makeRef<PlayerInfo>();
  info->CreatePlayerInfo(PlayerDataSet::getPlayer(), nullptr, PlayerDataSet::GetPlayerCaptain(),
                         PartyDataSet::GetParty(Party::PartyType::Basic), nullptr, nullptr);
  // Replaces the id copied from the player, so that isMine() compares different ids and the
  // profile counts as another's.
  info->player_id = 9009;
  // Passes through setLiteral, so the tags should appear as text and not colour the name.
  info->player_name = "<color=#ff0000>Squall</color>";
  info->current_stage_ranking = 4;
  return PopupUserInfo::MakeParam(info, false);
}

const auto registered =
    UIMeta::popup<PopupUserInfo>(UI::Type::UserInfoPopup, "profile/PopupUserInfo").sample(sample).add();
const auto registeredBuff = UIMeta::popup<PopupUserInfoBuff>(UI::Type::UserInfoBuff, "profile/PopupUserInfoBuff").add();

}  // namespace
