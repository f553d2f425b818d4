/*
 * Takes the player into the guild feature and runs the screens he sees before he belongs to a
 * guild. enterGuild chooses the path: a player with a guild has it reloaded and lands on the main
 * screen, the others get PageGuildBefore, from which the create, search and request screens open.
 * Guild rows pass their presses to GuildLogic. After a join has been acknowledged, the row
 * publishes guild_join_or_create_confirm, on which the page closes itself and the popups and opens
 * the main screen. Membership is read from GuildDataSet again when a list is built, so rows follow
 * its current state.
 */
#include "base/Containers.h"
#include "control/scroll/RecyclingScrollList.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIMeta.h"
#include "control/widgets/UIButtonUtil.h"
#include "control/widgets/UITypeSetting.h"
#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/ui/Markup.h"
#include "game/data/guild/Guild.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/ContentsDataSet.h"
#include "game/data_set/GuildDataSet.h"
#include "game/logic/GuildLogic.h"
#include "game/screens/Guild.h"
#include "game/screens/Screens.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/MM.h"
#include "util/TimeControl.h"
#include "util/ZUtil.h"
#include "view/guild/GuildEmblem.h"
#include "view/guild/GuildSamples.h"

namespace UIGuildUtil {

namespace {

// Holds the callback of HideGuildMainUI between the request and the moment the loading overlay
// runs it. There is one slot, so a later hide replaces the callback of an earlier one.
Callback<> pendingHide;

engine::Routine endHideOverlay() {
  // The overlay stays for half a second after the hide callback has run, and only then is the
  // callback dropped together with whatever it captured.
  co_await engine::seconds(0.5);
  LoadingManager::endLoading(LoadingManager::LoadingType::Common);
  pendingHide = {};
}

bool hasGuild() {
  // All three must hold: a membership record, a positive guild_id and the guild's own data. A
  // record with guild_id 12 but no loaded guild counts as no guild here.
  const auto membership = GuildDataSet::getPlayerGuild();
  return membership && membership->guild_id > 0 && GuildDataSet::getGuild();
}

}  // namespace

void ShowGuildMainUI(PageGuildMainState state) {
  // The screen is shown from inside the loading callback and the overlay ends after it, so the
  // switch happens behind the overlay. The state is captured by value because the callback may
  // outlive this call.
  LoadingManager::startLoading(LoadingManager::LoadingType::Common, [state] {
    UIManager::show(UI::Type::GuildMain, PageGuildMainScreen::MakeParam(state));
    LoadingManager::endLoading(LoadingManager::LoadingType::Common);
  });
}

void HideGuildMainUI(Callback<> cb) {
  pendingHide = std::move(cb);
  LoadingManager::startLoading(LoadingManager::LoadingType::Common, [] {
    // A copy is called instead of pendingHide itself: a callback that starts another hide assigns
    // pendingHide, and that would destroy the function while it is still running.
    const auto cb = pendingHide;
    cb();
    engine::startRoutine(endHideOverlay());
  });
}

// The checks go from cheap to costly: whether the screen may open, whether guilds are unlocked,
// whether the player has one. Only the last path goes through GuildLogic, and the lobby waits for
// that reload.
void enterGuild() {
  if (!UIManager::canEnter(UI::Type::GuildBefore)) return;
  if (!ContentsDataSet::IsContentsUnlock(ContentsModel::ContentsType::Guild))
    return ContentsDataSet::PlayToastContentsUnlock(ContentsModel::ContentsType::Guild);
  // The comma with void() turns the expression into void whatever show returns, so that it can be
  // returned from a void function.
  if (!hasGuild()) return UIManager::show(UI::Type::GuildBefore), void();
  GuildLogic::reloadGuild([] { ShowGuildMainUI(PageGuildMainState::Lobby); });
}

void showGuildInfo(int guildId, bool isRanking) {
  GuildLogic::guildInfo(guildId, [isRanking](const Ref<Guild>& guild, const RefList<PlayerGuild>& members,
                                             const RefList<GuildResearch>& research) {
    // Without a guild in the answer there is nothing to show, so the popup stays closed.
    if (!guild) return;
    UIManager::show(UI::Type::GuildInfo, PopupGuildInfoScreen::MakeParam(guild, members, research, isRanking));
  });
}

}  // namespace UIGuildUtil

namespace {

using UI::Type;
using ContentsType = ContentsModel::ContentsType;

/// Whether the player may join a guild now; says why not when he may not.
bool mayJoinNow() {
  if (!ContentsDataSet::IsContentsUnlock(ContentsType::Guild)) {
    ContentsDataSet::PlayToastContentsUnlock(ContentsType::Guild);
    return false;
  }
  const auto membership = GuildDataSet::getPlayerGuild();
  // Without a membership record the time is 0, so a player who has no record has no rejoin time to
  // wait for.
  const int64_t rejoinAt = membership ? membership->rejoin_at : 0;
  if (!TimeControl::nowIsAfter(rejoinAt)) {
    const auto left = TimeControl::getRemainTimeStr(TimeControl::TimeStrType::HH_mm_ss, rejoinAt);
    UIManager::showYesPopup(Locale::getValue("GUILD.REJOIN_WAIT", left));
    return false;
  }
  return true;
}

/// One guild in the recommendations or the search results.
class SlotGuildList final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param MakeParam(Ref<Guild> guild, bool canJoin) {
    return {{"guild", std::move(guild)}, {"can_join", canJoin}};
  }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    btnJoin.onClick(this, &SlotGuildList::onClickJoinBtn);
    btnApply.onClick(this, &SlotGuildList::onClickApplyBtn);
    // The handlers are bound once but read _guild at the press, so a row that the list has given
    // to another guild opens the guild it shows now.
    btnInfo.onClick(this, [this] { UIGuildUtil::showGuildInfo(_guild->id); });
    btnUnableApply.onClick(this, [] { UIManager::playToast(Locale::get("GUILD.UNABLE_APPLY_GUILD_MSG")); });
    btnApplying.onClick(this, [] { UIManager::playToast(Locale::get("GUILD.APPLYING_GUILD_MSG")); });
    btnReject.onClick(this, [] { UIManager::playToast(Locale::get("GUILD.REJECT_GUILD_MSG")); });
  }

  // Runs each time the list gives this row a guild. _guild and _isCanJoin must be set before the
  // two Build methods, which read them, and the guild must not be null, since it is used without a
  // check.
  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _guild = param.get<Ref<Guild>>("guild");
    _isCanJoin = param.get<bool>("can_join");
    BuildInfo();
    BuildButton();
    // The emblem shown for the row's previous guild is put away before the new one is built, or
    // the two could show together.
    _objGuildEmblemPool.OnDeactiveAllObj();
    _objGuildEmblemPool.Build(_guild->frame_id, _guild->thumb_id);
  }

 private:
  void BuildInfo() {
    // Players write the name and the introduction, so these go through setLiteral, unlike the
    // texts the game forms itself.
    guildNameText.setLiteral(_guild->name);
    levelText.set(ZUtil::levelText(_guild->level));
    _fameText.set(ZUtil::commaNotation(_guild->fame));
    introText.setLiteral(_guild->intro);
    memnumText.set(ZUtil::commaNotation(_guild->member) + "/" + ZUtil::commaNotation(_guild->max_member));
  }

  void BuildButton() {
    using Accept = Guild::GuildAccept;
    // The first condition that holds wins, so the order matters. A guild with 30 of 30 members
    // that takes applications gives 2 even if the player has already applied, since fullness is
    // tested before the request. With 29 members the same guild gives 3, or 1 if no request was
    // sent. Any other accept type gives 4, and a player who can't join gets 6 for every guild.
    const int look = !_isCanJoin                                                                            ? 6
                     : _guild->member >= _guild->max_member                                                 ? 2
                     : _guild->guildAccept == Accept::Apply && GuildDataSet::isSendRequestGuild(_guild->id) ? 3
                     : _guild->guildAccept == Accept::Apply                                                 ? 1
                     : _guild->guildAccept == Accept::Instant                                               ? 0
                                                                                                            : 4;
    acceptSetting.active(look);
  }

  void onClickJoinBtn() {
    if (!mayJoinNow()) return;
    // A row may be given to another guild before the player answers: the question keeps the id.
    const int guildId = _guild->id;
    // Captures only the id and not the row, so the question can still be answered after the row
    // has been reused or destroyed.
    const auto join = [guildId] {
      GuildLogic::joinGuild(guildId, [] {
        UIManager::showYesPopup(Locale::get("GUILD.JOIN_GUILD_OKAY"),
                                [] { MM::pub(MM::Key::guild_join_or_create_confirm); });
      });
    };
    // A player with requests still out is asked first; without them the join is sent at once.
    if (GuildDataSet::isSendRequest()) return UIManager::showYesnoPopup(Locale::get("GUILD.JOIN_WITH_REQUESTS"), join);
    join();
  }

  void onClickApplyBtn() {
    if (!mayJoinNow()) return;
    GuildLogic::sendJoinGuild(_guild->id, {this, [this] {
                                             UIManager::showYesPopup(Locale::get("GUILD.JOIN_GUILD_REQUEST_OKAY"));
                                             // Asks for the look again, now that a request has
                                             // gone out. If the row has passed to another guild
                                             // meanwhile, this is harmless, because BuildButton
                                             // works from the current _guild.
                                             BuildButton();
                                           }});
  }

  UIButtonUtil btnJoin = child("btnJoin");
  UIButtonUtil btnApply = child("btnApply");
  UIButtonUtil btnUnableApply = child("btnUnableApply");
  UIButtonUtil btnApplying = child("btnApplying");
  UIButtonUtil btnReject = child("btnReject");
  ui::Button btnInfo = child("btnInfo");
  UITypeSetting acceptSetting = root();
  ui::Text guildNameText = child("guildNameText");
  ui::Text levelText = child("levelText");
  ui::Text _fameText = child("fameText");
  ui::Text introText = child("introText");
  ui::Text memnumText = child("memnumText");
  ObjGuildEmblemPool _objGuildEmblemPool{child("emblemParent")};
  Ref<Guild> _guild;
  bool _isCanJoin = false;
};

/// The guild screens for a player without a guild: recommendations, and the ways to search, found and see requests.
class PageGuildBefore final : public UIBase {
 public:
  using UIBase::UIBase;

  static Param MakeParam(RefList<Guild> guildListFromServer) {
    return {{"guild_list", std::move(guildListFromServer)}};
  }

  void onCreate() override {
    UIBase::onCreate();
    refreshBtn.onClick(this, &PageGuildBefore::onClickRefresh);
    createBtn.onClick(this, [] { UIManager::show(Type::GuildCreate); });
    searchBtn.onClick(this, [] { UIManager::show(Type::GuildSearch); });
    requestBtn.onClick(this, [] { UIManager::show(Type::GuildRequest); });
    closeBtn.onClick(this, [this] { UIManager::hide(this); });
  }

  void onActivate(const Param&) override {
    const auto membership = GuildDataSet::getPlayerGuild();
    // Remembered at opening so that BuildList can tell a player who gained a guild while the page
    // was open from one who already had it.
    wasGuildless = !membership || membership->guild_id <= 0;
    isRefreshAble = false;
    curTimer = 0;
    GuildLogic::recommGuildList({this, &PageGuildBefore::BuildList});
    listen(MM::Key::guild_join_or_create_confirm, &PageGuildBefore::loadGuildBoard);
  }

  void onUpdate() override {
    // Despite its name, isRefreshAble is true while the wait after a refresh is running. Time is
    // added up only then, and after curRefreshCount, 2 by default, the button works again.
    if (!isRefreshAble) return;
    curTimer += static_cast<float>(engine::Clock::delta());
    // The comma keeps both resets under the one condition; the timer must return to 0 or the next
    // wait would be cut short.
    if (curTimer >= curRefreshCount) isRefreshAble = false, curTimer = 0;
  }

 private:
  void onClickRefresh() {
    SoundManager::playClickSound(SoundClickType::Button);
    // A press during the wait still clicks but sends no request.
    if (isRefreshAble) return;
    isRefreshAble = true;
    GuildLogic::recommGuildList({this, &PageGuildBefore::BuildList});
  }

  void BuildList(const RefList<Guild>& list) {
    // A guild may have taken the player in since he last looked.
    if (const auto membership = GuildDataSet::getPlayerGuild(); wasGuildless && membership && membership->guild_id > 0)
      return MM::pub(MM::Key::guild_join_or_create_confirm);
    std::vector<Param> items;
    std::vector<int> seen;
    for (const auto& guild : list) {
      // A guild listed twice gets one row, at its first place: ids 5, 7, 5 give rows for 5 and 7.
      if (contains(seen, guild->id)) continue;
      seen.push_back(guild->id);
      items.push_back(SlotGuildList::MakeParam(guild, true));
    }
    // Must come before the next line, which moves the items away.
    empty.setActive(items.empty());
    _scroll->build<SlotGuildList>(std::move(items));
  }

  void loadGuildBoard() {
    // The page and any popup over it are closed before the reload, so the lobby does not open
    // beneath them.
    UIManager::hide(this);
    UIManager::HideAllPopup();
    GuildLogic::reloadGuild([] { UIGuildUtil::ShowGuildMainUI(UIGuildUtil::PageGuildMainState::Lobby); });
  }

  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Button refreshBtn = child("refreshBtn");
  ui::Button createBtn = child("createBtn");
  ui::Button searchBtn = child("searchBtn");
  ui::Button requestBtn = child("requestBtn");
  ui::Button closeBtn = child("closeBtn");
  ui::Node empty = child("empty");
  bool wasGuildless = true;
  bool isRefreshAble = false;
  float curRefreshCount = 2;
  float curTimer = 0;
};

/// In bytes of UTF-8, as the server counts: one Hangul syllable is three.
constexpr int MinSearchBytes = 4;
constexpr int MaxSearchBytes = 16;

class PopupGuildSearch final : public UIBase {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    _searchBtn.onClick(this, &PopupGuildSearch::OnClickSearchBtn);
    _inputField.onSubmit(this, &PopupGuildSearch::OnClickSearchBtn);
    _inputField.setPlaceholder(Locale::get("GUILD.SEARCH_PLACEHOLDER"));
  }

  void onActivate(const Param&) override {
    _inputField.set("");
    BuildScroll({});
    // After a join the same results are built again without a new search, because the rows' right
    // to join has changed.
    listen(MM::Key::guild_join_or_create_confirm, [this] { BuildScroll(_guildList); });
  }

 private:
  void OnClickSearchBtn() {
    SoundManager::playClickSound(SoundClickType::Button);
    const std::string text = _inputField.value();
    if (text.empty()) return UIManager::playToast(Locale::get("GUILD.NO_SEARCH_STR"));
    const int bytes = static_cast<int>(text.size());
    // The length is counted in bytes, not characters: one Hangul syllable (3 bytes) is too short,
    // two (6) pass, five (15) pass and six (18) are too long. Four plain letters are just enough.
    if (bytes < MinSearchBytes || bytes > MaxSearchBytes)
      return UIManager::playToast(Locale::get("SERVER_invalid_search_length"));
    GuildLogic::search(text, {this, &PopupGuildSearch::BuildScroll});
  }

  void BuildScroll(const RefList<Guild>& list) {
    _guildList = list;
    const auto membership = GuildDataSet::getPlayerGuild();
    // One answer serves the whole list. A guild member can still search, but his rows offer no
    // join.
    const bool canJoin = !membership || membership->guild_id <= 0;
    _emptyObj.setActive(list.empty());
    _scroll->build<SlotGuildList>(
        mapped(list, [canJoin](const Ref<Guild>& guild) { return SlotGuildList::MakeParam(guild, canJoin); }));
  }

  ui::Input _inputField = child("inputField");
  ui::Button _searchBtn = child("searchBtn");
  ui::Nested<RecyclingScrollList> _scroll = child("scroll");
  ui::Node _emptyObj = child("emptyObj");
  RefList<Guild> _guildList;
};

/// A request that the player has sent and that the guild has not answered yet.
class GuildRequestSlot final : public CustomSlotInterface {
 public:
  using CustomSlotInterface::CustomSlotInterface;

  static Param makeParam(Ref<GuildRequestMsg> request) { return {{"guild_request", std::move(request)}}; }

  void OnCreate() override {
    CustomSlotInterface::OnCreate();
    btnInfo.onClick(this, [this] { UIGuildUtil::showGuildInfo(_guildRequest->guild_id); });
    btnCancel.onClick(this, [this] { GuildLogic::cancelRequest(_guildRequest->id); });
  }

  void OnActivate(const Param& param) override {
    CustomSlotInterface::OnActivate(param);
    _guildRequest = param.get<Ref<GuildRequestMsg>>("guild_request");
    guildNameText.setLiteral(_guildRequest->guild_name);
    levelText.set(ZUtil::levelText(_guildRequest->guild_level));
    _objGuildEmblemPool.OnDeactiveAllObj();
    _objGuildEmblemPool.Build(_guildRequest->frame_id, _guildRequest->thumb_id);
  }

 private:
  ui::Text guildNameText = child("guildNameText");
  ui::Text levelText = child("levelText");
  ui::Button btnCancel = child("btnCancel");
  ui::Button btnInfo = child("btnInfo");
  ObjGuildEmblemPool _objGuildEmblemPool{child("emblemParent")};
  Ref<GuildRequestMsg> _guildRequest;
};

/// The player's requests to guilds that review them.
class PopupGuildRequest final : public UIBase, public IScrollSlotSource {
 public:
  using UIBase::UIBase;

  void onActivate(const Param&) override {
    buildScroll(false);
    listen(MM::Key::guild_request_update, [this] { buildScroll(false); });
  }

  // All records use the same kind of row, so the parameter is not needed to choose one. Rows are
  // lent from the pool and come back through ReturnSlot.
  CustomSlotInterface& GetSlot(const Param&) override { return _requestSlotPool.getObj(); }
  void ReturnSlot(CustomSlotInterface& slot) override {
    if (auto* row = dynamic_cast<GuildRequestSlot*>(&slot)) _requestSlotPool.returnObj(*row);
  }

 private:
  void buildScroll(bool isRefresh) {
    auto items = mapped(GuildDataSet::getMyRequestList(), GuildRequestSlot::makeParam);
    _emptyObj.setActive(items.empty());
    // Moves the items into the list, so their emptiness has to be read before.
    isRefresh ? _requestScroll->refresh(std::move(items)) : _requestScroll->build(*this, std::move(items));
  }

  ui::Nested<RecyclingScrollList> _requestScroll = child("requestScroll");
  SlotPool<GuildRequestSlot> _requestSlotPool{child("requestScroll")};
  ui::Node _emptyObj = child("emptyObj");
};

// Registration happens while the program's statics are initialized. The && chain stops at the
// first add that yields false, and the screens after it would then stay unregistered.
const auto registered = UIMeta::page<PageGuildBefore>(Type::GuildBefore, "guild/PageGuildBefore").add() &&
                        UIMeta::popup<PopupGuildSearch>(Type::GuildSearch, "guild/PopupGuildSearch").add() &&
                        UIMeta::popup<PopupGuildRequest>(Type::GuildRequest, "guild/PopupGuildRequest")
                            .sample(GuildSamples::sentRequests)
                            .add();

}  // namespace
