/*
 * Lists the members of the player's guild and the requests to join it, with popups to manage a
 * member, answer requests and choose the sort order. The panel turns records from GuildDataSet
 * into parameter rows and hands them to recycling scroll lists, whose slots take in their record
 * in OnActivate. Buttons send their action to GuildLogic, and the views are rebuilt from the data
 * set when a message key announces a change. The sort popup reaches the panel in the same way,
 * through guild_sort_change. Rights are read from the player's own membership whenever the buttons
 * are built.
 */
#include "view/guild/PanelGuildMember.h"

#include <algorithm>

#include "base/Containers.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/ui/FigureView.h"
#include "engine/ui/Markup.h"
#include "game/combat/scene/SDManager.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/PlayerDataSet.h"
#include "game/logic/GuildLogic.h"
#include "game/logic/PlayerLogic.h"
#include "game/screens/Profile.h"
#include "game/screens/Screens.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/ObjectPool.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/guild/GuildSamples.h"

namespace {

using UI::Type;
using SortType = PanelGuildMember::SortType;
using Position = PlayerGuild::MemberPosition;

// A membership record may exist without a guild, so the guild id has to be positive as well as the
// rank high enough.
bool isManager() {
  const auto membership = GuildDataSet::getPlayerGuild();
  return membership && membership->guild_id > 0 && membership->isManagePosition();
}

// Stricter than isManager: it decides who sees the buttons for breaking up the guild and for
// handing it over.
bool isMaster() {
  const auto membership = GuildDataSet::getPlayerGuild();
  return membership && membership->guild_id > 0 && membership->position == Position::master;
}

void showProfile(int playerId) {
  // The popup opens from the callback, since it needs the fetched info as its parameter.
  PlayerLogic::GetPlayerInfo(playerId, [](const Ref<PlayerInfo>& info) {
    UIManager::show(Type::UserInfoPopup, PopupUserInfoScreen::MakeParam(info, false));
  });
}

/// The captain of a member or an applicant, with a marker until it has loaded. A late load for an earlier occupant
/// of a recycled row is dropped.
struct CaptainFigure {
  ui::FigureView figure;
  ui::Node loading;
  // The number of the latest load; a callback that carries another number is out of date.
  int token = 0;

  void load(ListeningView* owner, const Ref<CaptainView>& look) {
    loading.setActive(true);
    // The figure of the row's previous occupant must not show while the new one loads.
    figure.setActive(false);
    // Each load captures its own number. If a row loads A as 1 and is recycled for B as 2, the
    // callback for A finds 1 against 2 and leaves the marker on; the callback for B matches and
    // removes it.
    SDManager::loadCaptainAssetUI(figure, look, "", {owner, [this, expected = ++token] {
                                                       if (expected == token) loading.setActive(false);
                                                     }});
  }
};

/// One member in the member list, or the head of the management popup ("is_system").
class SlotGuildMemberList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  // The names and types given here must match the param.get calls in OnActivate, because
  // parameters are found by their string key.
  static Param MakeParam(Ref<PlayerGuild> target, SortType sortType, bool isSystem) {
    return {{"target_player_guild", std::move(target)}, {"sort_type", sortType}, {"is_system", isSystem}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    // The handlers are attached once but read the target at the click, so a recycled row acts for
    // the member it shows now.
    _thisButton.onClick(this, [this] { showProfile(_targetPlayerGuild->player_id); });
    _manageBtn.onClick(this, &SlotGuildMemberList::OnClickManageBtn);
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    // All three fields are set before the Build methods run, because those read the fields and not
    // the parameter.
    _targetPlayerGuild = param.get<Ref<PlayerGuild>>("target_player_guild");
    _sortType = param.get<SortType>("sort_type");
    _isSystem = param.get<bool>("is_system");
    BuildMemberInfo();
    BuildButton();
    BuildSortValue();
  }

 private:
  void BuildMemberInfo() {
    const PlayerGuild& member = *_targetPlayerGuild;
    // The rank's numeric value selects the layout, so the order of the settings has to follow
    // MemberPosition.
    _positionSetting.active(static_cast<int>(member.position));
    _captain.load(this, member.captainView);
    memberNameText.setLiteral(member.player_name);
    memberLevelText.set(ZUtil::levelText(member.player_level));
    _tagText.set(PlayerDataSet::GetTagName(member.tag));
    lastLoginTimeText.set(TimeControl::getPassingTimeStr(member.login_at));
  }

  void BuildButton() {
    const auto own = GuildDataSet::getPlayerGuild();
    // The button needs a managing rank in the same guild and a target other than the player
    // himself. The head of the management popup goes without it, since that popup is what the
    // button opens.
    const bool shown = !_isSystem && own && _targetPlayerGuild->guild_id == own->guild_id &&
                       _targetPlayerGuild->player_id != own->player_id && own->isManagePosition();
    _manageBtn.setActive(shown);
  }

  void BuildSortValue() {
    const PlayerGuild& member = *_targetPlayerGuild;
    // Stage has a node of its own; the other sort types share the fame node, so exactly one of the
    // two is visible.
    const bool isStage = _sortType == SortType::Stage;
    _stageObj.setActive(isStage);
    _fameObj.setActive(!isStage);
    if (isStage) return _stageText.set(Locale::getValue("GUILD.MAX_STAGE", ZUtil::commaNotation(member.max_stage)));
    if (_sortType == SortType::Contribution)
      return _fameText.set(
          Locale::getValue("GUILD.TOTAL_CONTRIBUTION", ZUtil::commaNotation(member.totalContribution())));
    // Login and Level have no value of their own to show here and end up with the monthly fame,
    // just like Fame. The sprite tag needs set, as setLiteral is for plain text.
    _fameText.set("<sprite name=icon_resultitem_502_s>\n" + ZUtil::commaNotation(member.month_fame));
  }

  // Defined further down, because it needs PopupGuildMemberManage, which itself contains this
  // slot.
  void OnClickManageBtn();

  ui::Button _thisButton = child("thisButton");
  UITypeSetting _positionSetting = child("positionSetting");
  CaptainFigure _captain{child("captainSD"), child("loadingObj")};
  ui::Text memberNameText = child("memberNameText");
  ui::Text memberLevelText = child("memberLevelText");
  ui::Text _tagText = child("tagText");
  ui::Text lastLoginTimeText = child("lastLoginTimeText");
  UIButtonUtil _manageBtn = child("manageBtn");
  ui::Text _fameText = child("fameText");
  ui::Node _fameObj = child("fameObj");
  ui::Text _stageText = child("stageText");
  ui::Node _stageObj = child("stageObj");
  // Must not be null once the slot is active: the Build methods and the click handler use it
  // without a test.
  Ref<PlayerGuild> _targetPlayerGuild;
  SortType _sortType = SortType::Login;
  bool _isSystem = false;
};

/// A request to join the player's guild.
class SlotGuildApplicationList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param makeParam(Ref<GuildRequestMsg> request) { return {{"guild_request", std::move(request)}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    infoButton.onClick(this, [this] { showProfile(_guildRequest->player_id); });
    // Accepting and rejecting send just the id of the request; the lists are rebuilt when
    // guild_reject_or_okay arrives.
    approvalButton.onClick(this, [this] { GuildLogic::accept(_guildRequest->id); });
    rejectButton.onClick(this, [this] { GuildLogic::reject(_guildRequest->id); });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _guildRequest = param.get<Ref<GuildRequestMsg>>("guild_request");
    _captain.load(this, _guildRequest->captainView);
    memberNameText.setLiteral(_guildRequest->player_name);
    memberLevelText.set(ZUtil::levelText(_guildRequest->player_level));
    _tagText.set(PlayerDataSet::GetTagName(_guildRequest->tag));
  }

 private:
  CaptainFigure _captain{child("captainSD"), child("loadingObj")};
  ui::Text memberNameText = child("memberNameText");
  ui::Text memberLevelText = child("memberLevelText");
  ui::Text _tagText = child("tagText");
  ui::Button infoButton = child("infoButton");
  ui::Button approvalButton = child("approvalButton");
  ui::Button rejectButton = child("rejectButton");
  Ref<GuildRequestMsg> _guildRequest;
};

// Shared by the popup and the panel, so both list the same requests in the order of the data set.
std::vector<Param> applicationRows() {
  return mapped(GuildDataSet::getRequestList(), SlotGuildApplicationList::makeParam);
}

/// The requests to join, in a popup of their own.
class PopupGuildApplication final : public UIBase, public IScrollSlotSource {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    // The list is built anew from the data set instead of having single rows removed, so it cannot
    // drift from the stored requests.
    follow({MM::Key::guild_reject_or_okay}, [this] { _applicationScroll->build(*this, applicationRows()); });
  }

  CustomSlotInterface& GetSlot(const Param&) override { return _applicationSlotPool.getObj(); }
  // The cast holds because GetSlot hands out slots from this one pool, all of the same type.
  void ReturnSlot(CustomSlotInterface& slot) override {
    _applicationSlotPool.returnObj(static_cast<SlotGuildApplicationList&>(slot));
  }

 private:
  ui::Nested<RecyclingScrollList> _applicationScroll = child("applicationScroll");
  SlotPool<SlotGuildApplicationList> _applicationSlotPool{child("applicationScroll")};
};

/// What a master or a deputy may do to another member.
class PopupGuildMemberManage final : public UIBase {
 public:
  using UIBase::UIBase;

  static Param MakeParam(Ref<PlayerGuild> target, SortType sortType) {
    return {{"target_player_guild", std::move(target)}, {"sort_type", sortType}};
  }

  void onCreate() override {
    UIBase::onCreate();
    _slotGuildMemberList->OnCreate();
    _deportBtn.onClick(this, &PopupGuildMemberManage::OnClickDeport);
    _successionBtn.onClick(this, &PopupGuildMemberManage::OnClickSuccession);
    _promoteBtn.onClick(this, &PopupGuildMemberManage::OnClickPromote);
  }

  void onActivate(const Param& param) override {
    _targetPlayerGuild = param.get<Ref<PlayerGuild>>("target_player_guild");
    _sortType = param.get("sort_type", SortType::Login);
    BuildSlot();
    BuildButton();
    listen(MM::Key::GuildManageMember, &PopupGuildMemberManage::AfterManageMember);
  }

 private:
  void BuildSlot() { _slotGuildMemberList->OnActivate(SlotGuildMemberListParam()); }

  Param SlotGuildMemberListParam() const;

  void BuildButton() {
    _successionBtn.setActive(isMaster());
    // The label names what a click would do: a subMaster reads as demotion, any other rank as
    // promotion. OnClickPromote branches on the same position, so the two have to change together.
    _promoteTxt.set(
        Locale::get(_targetPlayerGuild->position == Position::subMaster ? "GUILD.DEMOTE" : "GUILD.PROMOTE"));
  }

  void AfterManageMember() {
    // A change of rank may have put a new record in the data set, so the target is looked up again
    // by player id. If the member is no longer found, the old record stays, and the Build calls
    // below still have a target.
    if (const auto member = GuildDataSet::getGuildMember(_targetPlayerGuild->player_id)) _targetPlayerGuild = member;
    BuildSlot();
    BuildButton();
  }

  void OnClickDeport() {
    // The id is copied before the question opens, so the answer applies to the member who was
    // asked about even if the target is replaced in the meantime.
    const int targetId = _targetPlayerGuild->player_id;
    UIManager::showYesnoPopup(Locale::get("GUILD.EXPEL_REALLY"),
                              {this, [this, targetId] {
                                 // The popup closes in the callback of the request and not at the
                                 // answer, so it stays open until the request has gone through.
                                 GuildLogic::deportUser(targetId,
                                                        {this, [this] {
                                                           UIManager::hide(this);
                                                           UIManager::playToast(Locale::get("GUILD.DEPORT_OKAY"));
                                                         }});
                               }});
  }

  void OnClickSuccession() {
    const int targetId = _targetPlayerGuild->player_id;
    // The name becomes part of a longer text that can hold markup, so it is escaped here;
    // setLiteral would apply to the whole text.
    const auto question =
        Locale::getValue("GUILD.QUESTION_DELEGATE_MASTER", ui::Markup::escape(_targetPlayerGuild->player_name));
    UIManager::showYesnoPopup(question, {this, [this, targetId] {
                                           GuildLogic::delegateMaster(targetId, {this, [this] {
                                                                                   UIManager::hide(this);
                                                                                   UIManager::playToast(Locale::get(
                                                                                       "GUILD.DELEGATE_MASTER_OKAY"));
                                                                                 }});
                                         }});
  }

  void OnClickPromote() {
    const int targetId = _targetPlayerGuild->player_id;
    // Member and subMaster swap into each other. For a master the click does nothing, as handing
    // over the guild has its own button.
    switch (_targetPlayerGuild->position) {
      case Position::member:
        return GuildLogic::promoteUser(targetId, [] { UIManager::playToast(Locale::get("GUILD.MEMBER_PROMOTE")); });
      case Position::subMaster:
        SoundManager::playClickSound(SoundClickType::Button);
        return GuildLogic::demoteUser(targetId, [] { UIManager::playToast(Locale::get("GUILD.MEMBER_DEMOTE")); });
      case Position::master:
        return;
    }
  }

  ui::Nested<SlotGuildMemberList> _slotGuildMemberList = child("slotGuildMemberList");
  UIButtonUtil _promoteBtn = child("promoteBtn");
  ui::Text _promoteTxt = child("promoteBtn");
  UIButtonUtil _successionBtn = child("successionBtn");
  UIButtonUtil _deportBtn = child("deportBtn");
  Ref<PlayerGuild> _targetPlayerGuild;
  SortType _sortType = SortType::Login;
};

// The last argument marks the slot as the popup's head, which hides its manage button.
Param PopupGuildMemberManage::SlotGuildMemberListParam() const {
  return SlotGuildMemberList::MakeParam(_targetPlayerGuild, _sortType, true);
}

void SlotGuildMemberList::OnClickManageBtn() {
  // The sort type goes along so that the popup's head shows the same value as the row: in a list
  // sorted by Stage, the highest stage.
  UIManager::show(Type::GuildMemberManage, PopupGuildMemberManage::MakeParam(_targetPlayerGuild, _sortType));
}

// The enum counts from 0 and the text keys from 1, so the value 0 reads GUILD.SORT_1.
std::string sortName(SortType type) { return Locale::get(fmt::format("GUILD.SORT_{}", static_cast<int>(type) + 1)); }

/// Chooses the order of the member list; only confirming changes it.
class PopupGuildSortingOption final : public UIBase {
 public:
  using UIBase::UIBase;

  static Param MakeParam(SortType sortType) { return {{"sort_type", sortType}}; }

  void onCreate() override {
    UIBase::onCreate();
    for (int i = 0; i < countOf(_toggleList); ++i) {
      // The position of a toggle is taken as the SortType value, so the children of toggleList
      // must stand in the order of the enum.
      const auto type = static_cast<SortType>(i);
      _toggleList[i].onChange(this, [this, type](bool isOn) {
        // Toggles also report being switched off; reacting to that would let the old choice
        // overwrite the new one.
        if (isOn) _sortType = type;
      });
    }
    _confirmBtn.onClick(this, [this] {
      // The panel listens for this key and takes the type as the first argument.
      MM::pub(MM::Key::guild_sort_change, _sortType);
      UIManager::hide(this);
    });
  }

  void onActivate(const Param& param) override { _sortType = param.get("sort_type", SortType::Login); }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // onActivate has stored the current type by now, and this puts the matching toggle on. A type
    // without a toggle makes at() throw instead of reading past the end.
    _toggleList.at(static_cast<int>(_sortType)).set(true);
  }

 private:
  std::vector<ui::Toggle> _toggleList = childrenOf("toggleList");
  ui::Button _confirmBtn = child("confirmBtn");
  SortType _sortType = SortType::Login;
};

// The registrations are joined with &&, so a later one runs just when the add() before it has
// returned true.
const auto registered =
    UIMeta::popup<PopupGuildApplication>(Type::GuildApplication, "guild/PopupGuildApplication")
        .sample(GuildSamples::guildWithRequests)
        .add() &&
    UIMeta::popup<PopupGuildMemberManage>(Type::GuildMemberManage, "guild/PopupGuildMemberManage")
        .sample([] {
          // The sample data has to be in place before the member list is read; an empty list gives
          // empty parameters instead of calling front() on it.
          GuildSamples::guildWithRequests();
          const auto members = GuildDataSet::getGuildMemberList();
          return members.empty() ? Param{} : PopupGuildMemberManage::MakeParam(members.front(), SortType::Login);
        })
        .add() &&
    UIMeta::popup<PopupGuildSortingOption>(Type::GuildSortingOption, "guild/PopupGuildSortingOption")
        .sample([] { return PopupGuildSortingOption::MakeParam(SortType::Stage); })
        .add();

}  // namespace

PanelGuildMember::PanelGuildMember(ui::Node root) : UIPanel(std::move(root)) {}

PanelGuildMember::~PanelGuildMember() = default;

void PanelGuildMember::OnCreate() {
  _memberToggle.onChange(this, &PanelGuildMember::OnChangeMemberToggle);
  _requestToggle.onChange(this, [this](bool on) {
    if (on) BuildRequestList();
  });
  _breakBtn.onClick(
      this, [] { UIManager::showYesnoPopup(Locale::get("GUILD.GUILD_BREAK"), [] { GuildLogic::breakGuild({}); }); });
  _sortBtn.onClick(
      this, [this] { UIManager::show(Type::GuildSortingOption, PopupGuildSortingOption::MakeParam(_sortType)); });
  _applicationBtn.onClick(this, [] { UIManager::show(Type::GuildApplication); });
  // On means ascending, off descending. While the requests are showing nothing is rebuilt, since
  // the member list is built when its tab comes on.
  _sortToggle.onChange(this, [this](bool) {
    if (_memberToggle.isOn()) BuildMemberList();
  });
  // The slot sources are made once, ahead of any list, because BuildMemberList and
  // BuildRequestList dereference them.
  _slotMemberPool = std::make_unique<ScrollSlotSource<SlotGuildMemberList>>(_memberScroll->root());
  _slotRequestPool = std::make_unique<ScrollSlotSource<SlotGuildApplicationList>>(_requestScroll->root());
}

void PanelGuildMember::OnActivate() {
  UIPanel::OnActivate();
  curGuild = GuildDataSet::getGuild();
  // Reset before BuildManage, which can switch to the member tab and thereby build the list with
  // this type.
  _sortType = SortType::Login;
  BuildManage();
  BuildMemberCount();
  listen(MM::Key::guild_build_member, &PanelGuildMember::afterMemberInfochange);
  // Argument 0 has to be read as the SortType that the sorting popup publishes.
  listen(MM::Key::guild_sort_change, [this](const MM::Args& args) {
    _sortType = args.get<SortType>(0);
    BuildMemberList();
  });
  // BuildManage brings the marker for new requests up to date on either tab; the request list
  // itself is rebuilt just while it is visible.
  listen(MM::Key::guild_reject_or_okay, [this] {
    BuildManage();
    if (_requestToggle.isOn()) BuildRequestList();
  });
  // Each showing starts with the newest logins first.
  if (_memberToggle.isOn()) {
    // Either way the list is built once: switching the sort toggle off runs its handler, which
    // builds it, and if the toggle is already off BuildMember is called directly.
    _sortToggle.isOn() ? _sortToggle.set(false) : BuildMember();
  } else {
    // With the member tab off, the sort handler builds nothing, so the list comes from switching
    // the tab on in the next line.
    if (_sortToggle.isOn()) _sortToggle.set(false);
    _memberToggle.set(true);
  }
}

void PanelGuildMember::OnDeactivate() { UIPanel::OnDeactivate(); }

void PanelGuildMember::OnChangeMemberToggle(bool on) {
  if (on) BuildMember();
}

void PanelGuildMember::afterMemberInfochange() {
  curGuild = GuildDataSet::getGuild();
  // Comes before the test of the toggle, because it may itself bring the member tab back.
  BuildManage();
  if (_memberToggle.isOn()) BuildMember();
}

// Fits the controls to the player's rank. Requests are for managers, breaking up the guild is for
// the master, and the marker for new requests also needs at least one request waiting.
void PanelGuildMember::BuildManage() {
  const bool manage = isManager();
  _requestToggle.setActive(manage);
  _lineObj.setActive(manage);
  _applicationBtn.setActive(manage);
  _breakBtn.setActive(isMaster());
  _newRequestObj.setActive(manage && !GuildDataSet::getRequestList().empty());
  // A member who has lost his rank while looking at the requests goes back to the members.
  if (!manage && _requestToggle.isOn()) _memberToggle.set(true);
}

void PanelGuildMember::BuildMemberCount() {
  // Without a guild the count reads 0 of 0.
  const auto guild = GuildDataSet::getGuild();
  _curMemberText.set(Locale::getValue("GUILD.MEMBER_COUNT", ZUtil::commaNotation(guild ? guild->member : 0),
                                      ZUtil::commaNotation(guild ? guild->max_member : 0)));
}

void PanelGuildMember::BuildMember() {
  BuildMemberCount();
  BuildMemberList();
}

void PanelGuildMember::BuildMemberList() {
  auto rows = GuildDataSet::getGuildMemberList();
  // The player's own record is kept apart from the member list, so it is appended here to appear
  // among the rows.
  if (const auto own = GuildDataSet::getPlayerGuild()) rows.push_back(own);
  const bool ascending = _sortToggle.isOn();
  // All five sort values are widened to int64_t, so one comparison serves every sort type.
  const auto keyOf = [this](const PlayerGuild& row) -> int64_t {
    switch (_sortType) {
      case SortType::Login:
        return row.login_at;
      case SortType::Level:
        return row.player_level;
      case SortType::Fame:
        return row.month_fame;
      case SortType::Stage:
        return row.max_stage;
      case SortType::Contribution:
        return row.totalContribution();
    }
    // A value outside the enum gives all rows the same key, which leaves them in their present
    // order.
    return 0;
  };
  // Stable both ways: equal keys keep the member table's order, the player last.
  const auto key = [&](const Ref<PlayerGuild>& row) { return keyOf(*row); };
  // Sorted by level, A 30, B 45 and C 30 become B, A, C in descending order and A, C, B in
  // ascending order: A stays ahead of C both times. Descending by login time puts the latest login
  // first.
  ascending ? sortBy(rows, key) : sortByDescending(rows, key);
  _sortText.set(sortName(_sortType));
  // Every row carries the sort type, so that its slot shows the value the list is ordered by.
  _memberScroll->build(*_slotMemberPool, mapped(rows, [this](const Ref<PlayerGuild>& row) {
    return SlotGuildMemberList::MakeParam(row, _sortType, false);
  }));
}

void PanelGuildMember::BuildRequestList() {
  auto items = applicationRows();
  // Tested before the rows are moved into the scroll list, since items must not be relied on after
  // the move.
  _noneTextObj.setActive(items.empty());
  _requestScroll->build(*_slotRequestPool, std::move(items));
}
