/*
 * Runs the title page: it plays the opening video, shows a status line, and then offers the start
 * button with a choice of channel. The page and the channel popup share no object but the channel
 * list and a callback; the popup hands the tapped channel to PageTitle::choose, which is also used
 * for the default choice. The chosen group lives in Setting::channelGroup for this run and in
 * CSave for the next.
 */
#include "base/Text.h"
#include "control/sound/SoundManager.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "engine/ui/Video.h"
#include "game/data/player/Channel.h"
#include "game/screens/Title.h"
#include "util/CSave.h"
#include "util/Locale.h"
#include "util/Lock.h"
#include "util/ObjectPool.h"
#include "util/Setting.h"

namespace {

// The status enumerator's name, in capitals, completes the text key: one named Busy would need
// TITLE.CHANNEL_BUSY, so a new enumerator needs a new text.
std::string captionOf(const Channel& channel) {
  return Locale::getValue("TITLE.CHANNEL_ROW", channel.channel_id,
                          Locale::get("TITLE.CHANNEL_" + text::upper(enumName(channel.status))));
}

class PopupChannel final : public UIBase {
 public:
  using UIBase::UIBase;
  using OnChosen = Callback<Ref<Channel>>;

  static Param MakeParam(RefList<Channel> channels, OnChosen onChosen = {}) {
    return {{"channels", channels}, {"on_chosen", onChosen}};
  }

 private:
  void onActivate(const Param& param) override {
    // Rows of an earlier opening go back to the pool first, and the exchange leaves the list empty
    // for the loop below to fill.
    for (const auto& row : std::exchange(_rows, {})) _pool.returnObj(row);
    for (const auto& channel : param.get<RefList<Channel>>("channels")) {
      const auto row = _rows.emplace_back(_pool.getObj());
      row.setText(captionOf(*channel));
      row.setProperty("primary", channel->channel_group_id == Setting::channelGroup);
      // A pooled row may still hold the listener of the channel it showed before; left in place,
      // one tap would choose that channel too.
      row.clearClickListeners();
      // The channel and the callback are captured by value, since the tap comes long after this
      // call and its param have gone.
      row.onClick(this, [this, channel, onChosen = param.get<OnChosen>("on_chosen")] {
        onChosen(channel);
        onBack();
      });
    }
  }

  SceneObjectPool<ui::Button> _pool{child("channelList")};
  std::vector<ui::Button> _rows;
};

class PageTitle final : public UIBase, public TitleScreen {
 public:
  using UIBase::UIBase;

  // The key is taken by value because the coroutine goes on after its caller's argument may be
  // gone. The skip button stops the video, so a skip leaves through the same closing steps as a
  // full viewing.
  engine::Routine playOpening(std::string videoKey) override {
    using enum SoundManager::SoundType;
    SoundManager::stop(BGM);
    _openingObj.setActive(true);
    _video.play(videoKey, SoundManager::GetMute(Cutscene) ? 0 : SoundManager::GetVolume(Cutscene));
    while (_video.isPlaying()) co_await engine::nextFrame();
    _openingObj.setActive(false);
    SoundManager::replay(BGM);
  }

  // Status and start button exclude each other: this hides the button, and offerStart clears the
  // text.
  void showStatus(std::string_view text) override {
    _statusText.set(text);
    _startObj.setActive(false);
  }

  void offerStart(RefList<Channel> channels) override {
    _channels = std::move(channels);
    const int lastGroup = CSave::GetInt(CHANNEL_GROUP_KEY, 1);
    const auto last =
        firstWhere(_channels, [=](const Ref<Channel>& channel) { return channel->channel_group_id == lastGroup; });
    // Needs at least one channel. If group 3 was saved and the list holds only 1 and 2, the first
    // entry is taken, and choose saves it in place of 3.
    choose(last ? last : _channels.at(0));
    _statusText.set("");
    _startObj.setActive(true);
  }

 private:
  static constexpr auto CHANNEL_GROUP_KEY = "PLAYER_LAST_CHANNEL_GROUP";

  void onCreate() override {
    UIBase::onCreate();
    _skipBtn.onClick(this, [this] { _video.stop(); });
    // Starting is only the end of the title lock; the page does not leave by itself.
    _startBtn.onClick([] { Lock::end(Lock::Key::title); });
    _channelBtn.onClick(this, [this] {
      UIManager::show(UI::Type::Channel, PopupChannel::MakeParam(_channels, {this, &PageTitle::choose}));
    });
  }

  void onActivate(const Param&) override {
    showStatus("");
    _versionText.set(Locale::getValue("TITLE.VERSION", Setting::version));
    SoundManager::playBGM("bgm_title");
  }

  // Setting, save and caption change together here, so the popup's highlighted row agrees with the
  // button.
  void choose(Ref<Channel> channel) {
    Setting::channelGroup = channel->channel_group_id;
    CSave::SetInt(CHANNEL_GROUP_KEY, channel->channel_group_id);
    _channelBtn.setText(captionOf(*channel));
  }

  ui::Text _statusText = child("statusText");
  ui::Text _versionText = child("versionText");
  ui::Node _startObj = child("startObj");
  ui::Button _startBtn = child("startBtn");
  ui::Button _channelBtn = child("channelBtn");
  ui::Node _openingObj = child("openingObj");
  ui::Video _video = child("video");
  ui::Button _skipBtn = child("skipBtn");
  RefList<Channel> _channels;
};

Param sampleChannels() { return PopupChannel::MakeParam({makeRef<Channel>()}); }

// Joined by &&, so the popup is registered only if the page's registration yields true.
const auto registered =
    UIMeta::page<PageTitle>(UI::Type::Title, "start/PageTitle").back(UI::BackType::None).add() &&
    UIMeta::popup<PopupChannel>(UI::Type::Channel, "start/PopupChannel").sample(sampleChannels).add();

}  // namespace
