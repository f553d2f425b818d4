/*
 * Shows the player's guild under a header with five toggles, each of which opens and closes a
 * deferred panel. Opening runs in two stages: onActivate loads the lobby scene, fills the header
 * and subscribes to the message keys, then AfterActivate shows a pending attendance gift, opens
 * the requested tab and puts the combat stage away. onDeactivate reverses this, so whatever is
 * switched on or hidden while opening needs its counterpart there. The header and the panels share
 * _curGuild, which may be null and is fetched again when a guild change is announced.
 */
#include "base/Containers.h"
#include "control/sound/SoundManager.h"
#include "control/ui/Deferred.h"
#include "control/ui/SceneManager.h"
#include "control/ui/UIMeta.h"
#include "game/combat/flow/CombatMain.h"
#include "game/data/player/PlayerGuild.h"
#include "game/data_set/GuildDataSet.h"
#include "game/data_set/GuildMissionDataSet.h"
#include "game/logic/GuildLogic.h"
#include "game/reward/ResultItem.h"
#include "game/reward/ResultItemUtil.h"
#include "game/screens/Guild.h"
#include "game/screens/RewardList.h"
#include "game/screens/Screens.h"
#include "platform/PluginManager.h"
#include "util/LoadingManager.h"
#include "util/Locale.h"
#include "util/Log.h"
#include "util/MM.h"
#include "util/ZUtil.h"
#include "view/chat/PageChatGuild.h"
#include "view/guild/GuildEmblem.h"
#include "view/guild/GuildSamples.h"
#include "view/guild/PanelGuildMember.h"
#include "view/guild/lobby/PanelGuildLobby.h"
#include "view/guild/work/PanelGuildResearch.h"
#include "view/guild/work/PanelGuildTeamwork.h"

namespace {

using UI::Type;
using State = UIGuildUtil::PageGuildMainState;
using Position = PlayerGuild::MemberPosition;

constexpr auto Music = "bgm_guild_normal";

/// What the day's first visit brings, named: the popup shows only icons and amounts.
std::string attendanceGiftText(const RefList<ResultItem>& rewards) {
  // Two rewards with the texts "A" and "B" go into the localized sentence as "A, B".
  const auto names = mapped(rewards, [](const Ref<ResultItem>& item) { return ResultItemUtil::getNameAmount(*item); });
  return Locale::getValue("GUILD.ATTENDANCE_GIFT", fmt::format("{}", fmt::join(names, ", ")));
}

/// The lobby shows through the page, so the screens of the stage below are put out of sight while it is open.
void concealStageScreens(bool isConcealed) {
  for (const UI::Layer layer : {UI::Layer::Top, UI::Layer::UserInfo, UI::Layer::Menu, UI::Layer::Below}) {
    // Layers without a current screen are skipped. The call with true in AfterActivate needs the
    // one with false in onDeactivate, or the screens below stay hidden.
    if (UIManager::currentType(layer) != Type::NONE) UIManager::setLayerObjectActive(layer, !isConcealed);
  }
}

/// The page of the player's guild: its emblem, level and notice over five tabs.
class PageGuildMain final : public UIBase, public PageGuildMainScreen {
 public:
  using UIBase::UIBase;

  void onCreate() override {
    UIBase::onCreate();
    // The lobby has a handler of its own because it also switches the background; the other four
    // tabs share onTab.
    toggleLobby.onChange(this, [this](bool on) {
      if (on) {
        _curGuild ? _lobbyPanel->OnActivate() : Log::w("[PageGuildMain] no guild for the lobby");
      } else {
        closeIfMade(_lobbyPanel);
      }
      // Runs even when the guild is missing: the background goes away with the lobby tab on and
      // returns when it goes off.
      _bgobj.setActive(!on);
    });
    toggleChat.onChange(this, [this](bool on) { onTab(on, _chatPanel, true); });
    toggleTeamworkBoard.onChange(this, [this](bool on) { onTab(on, _teamworkPanel, false); });
    toggleResearch.onChange(this, [this](bool on) { onTab(on, _researchPanel, false); });
    toggleMember.onChange(this, [this](bool on) { onTab(on, _memberPanel, true); });
    _emblemBtn.onClick(this, &PageGuildMain::OnClickInfoBtn);
    _infoBtn.onClick(this, &PageGuildMain::OnClickInfoBtn);
    _noticeBtn.onClick(this, &PageGuildMain::OnClickNoticeBtn);
    _closeBtn.onClick(this, &PageGuildMain::onBack);
  }

  void onActivate(const Param& param) override {
    SceneManager::load(SceneManager::Type::guild_lobby);
    PluginManager::LogEvent("log_ui_open_guild_main");
    _curGuild = GuildDataSet::getGuild();
    BuildInfo();
    GuildLogic::releaseTeamworkLock();
    BuildEmblem();
    BuildTeamworkRedDot();
    // The tab is just remembered here; AfterActivate opens it.
    _activateState = param.get("state", State::Lobby);
    listen(MM::Key::guild_reload, &PageGuildMain::BuildInfo);
    listen(MM::Key::guild_quit_confirm, &PageGuildMain::loadGuildMain);
    // The reference is fetched again before drawing, since the data set may by now hold another
    // Guild object than the one kept here.
    listen(MM::Key::GuildInfoChange, [this] {
      _curGuild = GuildDataSet::getGuild();
      BuildInfo();
    });
    listen(MM::Key::GuildEmblemChange, [this] {
      _curGuild = GuildDataSet::getGuild();
      BuildEmblem();
    });
    listen(MM::Key::GuildMoveToPanelTeamwork, [this] {
      // Switching the toggle on is enough, as its handler opens the panel.
      if (!toggleTeamworkBoard.isOn()) toggleTeamworkBoard.set(true);
    });
    listen(MM::Key::ChangeFame, [this] {
      BuildExp();
      BuildInfo();
    });
    listen(MM::Key::GuildMissionUpdate, &PageGuildMain::BuildTeamworkRedDot);
  }

  void AfterActivate() override {
    UIBase::AfterActivate();
    // The flag is cleared before the popup opens, so showing the page again does not repeat the
    // gift. Without a guild the flag stays set.
    if (_curGuild && GuildDataSet::isGetReward()) {
      GuildDataSet::setIsReward(false);
      const auto rewards = GuildDataSet::getGuildAttendenceRewardList();
      UIManager::show(Type::RewardList,
                      PopupRewardListScreen::MakeParam(rewards, attendanceGiftText(rewards), {}, false, false, true));
    }
    showTab(_activateState);
    SoundManager::PlayContentBgm(true, Music);
    // There may be no combat running, hence the test of the instance here and in onDeactivate.
    if (CombatMain::instance) CombatMain::instance->SetStageEnable(false);
    concealStageScreens(true);
  }

  void onDeactivate() override {
    UIBase::onDeactivate();
    SceneManager::unload(SceneManager::Type::guild_lobby);
    // The panels are closed but the toggles keep their state, which is why showTab must handle a
    // toggle that is already on.
    closeIfMade(_lobbyPanel);
    closeIfMade(_chatPanel);
    closeIfMade(_teamworkPanel);
    closeIfMade(_researchPanel);
    closeIfMade(_memberPanel);
    _emblemPool.OnDeactiveAllObj();
    SoundManager::PlayContentBgm(false, "");
    if (CombatMain::instance) CombatMain::instance->SetStageEnable(true);
    concealStageScreens(false);
  }

  void onBack() override {
    // Leaving goes through HideGuildMainUI, and the base class's onBack runs as its callback. The
    // UIBase qualifier is needed: a plain onBack() would call this override again.
    UIGuildUtil::HideGuildMainUI({this, [this] { UIBase::onBack(); }});
  }

 private:
  /// The teamwork, research and member panels read the guild that the page shows.
  template <class Panel>
  void onTab(bool on, const Deferred<Panel>& panel, bool needsGuild) {
    if (!on) return closeIfMade(panel);
    // Decided at compile time: a panel type without a curGuild member skips the assignment. It
    // comes before OnActivate so that the panel opens with the page's current guild, which can be
    // null.
    if constexpr (requires { panel->curGuild; }) panel->curGuild = _curGuild;
    // Chat and members stay closed without a guild; teamwork and research open all the same.
    if (needsGuild && !_curGuild) return Log::w("[PageGuildMain] no guild for the tab");
    panel->OnActivate();
  }

  /// A tab that is still on from the last visit shows its panel again without a change of the toggle.
  void showTab(State state) {
    const ui::Toggle& toggle = toggleOf(state);
    // Switching an idle toggle on runs its handler, which opens the panel. If the last visit ended
    // on Chat and Chat is asked for again, the toggle is already on, so the switch below opens the
    // panel directly.
    if (!toggle.isOn()) return toggle.set(true);
    switch (state) {
      case State::Lobby:
        // Off and on again runs the whole lobby handler, so the background is set along with the
        // panel.
        return toggleLobby.set(false), toggleLobby.set(true);
      case State::Chat:
        return onTab(true, _chatPanel, true);
      case State::Teamwork:
        return onTab(true, _teamworkPanel, false);
      case State::Research:
        return onTab(true, _researchPanel, false);
      case State::Member:
        return onTab(true, _memberPanel, true);
    }
  }

  const ui::Toggle& toggleOf(State state) const {
    switch (state) {
      case State::Lobby:
        return toggleLobby;
      case State::Chat:
        return toggleChat;
      case State::Teamwork:
        return toggleTeamworkBoard;
      case State::Research:
        return toggleResearch;
      case State::Member:
        break;
    }
    // Member leaves the switch to end here, so the function returns a toggle on every path.
    return toggleMember;
  }

  void BuildInfo() {
    if (!_curGuild) return;
    // The name and the notice are free text, so they are set literally; the default notice is a
    // text of the game and goes through set.
    _guildNameText.setLiteral(_curGuild->name);
    _guildLevelText.set(ZUtil::levelText(_curGuild->level));
    if (_curGuild->notice.empty()) {
      _noticeText.set(Locale::get("GUILD.DEFAULT_NOTICE"));
    } else {
      _noticeText.setLiteral(_curGuild->notice);
    }
    // Forgets the last drawn value, so BuildExp redraws even if the experience has not changed.
    savedExp = -1;
    BuildExp();
  }

  void BuildExp() {
    const auto guild = GuildDataSet::getGuild();
    if (!guild || guild->exp == savedExp) return;
    savedExp = guild->exp;
    // Experience is counted within the level: with prev_exp 1000, next_exp 3000 and exp 1500 the
    // span is 2000 and the gain 500, so the slider stands at 0.25.
    const int span = guild->next_exp - guild->prev_exp;
    // A negative next_exp or an empty span is shown as the top level with a full bar; this also
    // keeps the division below from a zero divisor.
    if (guild->next_exp < 0 || span <= 0) {
      _expSlider.set(1);
      return _sliderTxt.set(Locale::get("SERVER_current_max_level"));
    }
    const int gained = guild->exp - guild->prev_exp;
    _expSlider.set(static_cast<float>(gained) / static_cast<float>(span));
    _sliderTxt.set(ZUtil::commaNotation(gained) + "/" + ZUtil::commaNotation(span));
  }

  void BuildEmblem() {
    if (_curGuild) _emblemPool.Build(_curGuild->frame_id, _curGuild->thumb_id);
  }

  void BuildTeamworkRedDot() { _teamworkRedDot.setActive(GuildMissionDataSet::IsExistCanClear()); }

  void OnClickInfoBtn() {
    if (_curGuild) UIGuildUtil::showGuildInfo(_curGuild->id);
  }

  void OnClickNoticeBtn() {
    // The right is tested at the click, so a change of rank counts at once. A missing membership
    // is refused like a rank that is too low.
    const auto membership = GuildDataSet::getPlayerGuild();
    if (!membership || !membership->isManagePosition())
      return UIManager::playToast(Locale::get("GUILD.NOTICE_CANNOT_CHANGE_POSITION"));
    UIManager::show(Type::GuildNoticeChange);
  }

  void loadGuildMain() {
    LoadingManager::startLoading(LoadingManager::LoadingType::Common,
                                 {this, [this] {
                                    // After quitting the guild the page closes through the base
                                    // class directly, without HideGuildMainUI, and the loading
                                    // screen ends once that is done.
                                    UIBase::onBack();
                                    LoadingManager::endLoading(LoadingManager::LoadingType::Common);
                                  }});
  }

  ui::Text _guildNameText = child("guildNameText");
  ui::Text _guildLevelText = child("guildLevelText");
  ui::Text _noticeText = child("noticeText");
  ui::Slider _expSlider = child("expSlider");
  // The text is looked up under the same child name as the slider.
  ui::Text _sliderTxt = child("expSlider");
  ui::Button _emblemBtn = child("emblemBtn");
  ui::Button _infoBtn = child("infoBtn");
  ui::Button _noticeBtn = child("noticeBtn");
  ui::Button _closeBtn = child("closeBtn");
  ui::Node _bgobj = child("bgobj");
  Deferred<PanelGuildLobby> _lobbyPanel = child("lobbyPlace");
  // The chat page has to be told which kind of chat it serves when it is created, so it gets its
  // own set-up function.
  Deferred<PageChatGuild> _chatPanel{child("chatPlace"),
                                     [](PageChatGuild& chat) { chat.OnCreate(SlotChatBase::PageType::Guild); }};
  Deferred<PanelGuildTeamwork> _teamworkPanel = child("teamworkPlace");
  Deferred<PanelGuildResearch> _researchPanel = child("researchPlace");
  Deferred<PanelGuildMember> _memberPanel = child("memberPlace");
  ui::Toggle toggleLobby = child("toggleLobby");
  ui::Toggle toggleChat = child("toggleChat");
  ui::Toggle toggleTeamworkBoard = child("toggleTeamworkBoard");
  ui::Toggle toggleResearch = child("toggleResearch");
  ui::Toggle toggleMember = child("toggleMember");
  ui::Node _teamworkRedDot = child("teamworkRedDot");
  ObjGuildEmblemPool _emblemPool{child("emblemParent")};
  State _activateState = State::Lobby;
  Ref<Guild> _curGuild;
  // The experience last drawn by BuildExp; -1 stands for nothing drawn yet.
  int savedExp = -1;
};

const auto registered =
    UIMeta::page<PageGuildMain>(Type::GuildMain, "guild/PageGuildMain").sample(GuildSamples::guildWithRequests).add();

}  // namespace
