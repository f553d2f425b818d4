/*
 * Binds the controls of the settings popup to the stores behind them, so that a change takes
 * effect at once and there is nothing to save or cancel. Creation does nearly all the work: it
 * fills the controls, attaches their listeners and lists the languages. Activation refreshes just
 * the guild torch switch, whose state comes from the player's push data.
 */
#include "control/network/SSManager.h"
#include "control/sound/SoundManager.h"
#include "control/ui/Choice.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "game/data_set/PushDataSet.h"
#include "game/logic/PlayerLogic.h"
#include "game/logic/PushLogic.h"
#include "game/options/GameOptionManager.h"
#include "game/scene/StartMain.h"
#include "util/Locale.h"
#include "util/OpenUrlManager.h"
#include "util/Setting.h"
#include "util/ZUtil.h"

namespace {

namespace Options = GameOptionManager;
using SoundManager::SoundType;

/// Asks with the texts `key` and `key`_ASK.
void confirmThen(const std::string& key, Callback<> action) {
  Choice{.title = Locale::get(key),
         .message = Locale::get(key + "_ASK"),
         .confirmText = Locale::get(key),
         .declineText = Locale::get("COMMON.CANCEL"),
         .done =
             [action](bool isConfirmed) {
               // A decline ends here and changes nothing.
               if (isConfirmed) action();
             }}
      .ask(UI::Type::Confirm);
}

/// Nothing else changes the options, so the controls are filled once. Only the server's switch is read anew.
class PopupOption final : public UIBase {
 public:
  using UIBase::UIBase;

 private:
  void onCreate() override {
    UIBase::onCreate();
    bindSound();
    bindDisplay();
    bindNotifications();
    listLanguages();

    onClick("accountBtn", [] { UIManager::show(UI::Type::OptionPlatformLoadingAccount); });
    onClick("communityBtn", [] { OpenUrlManager::OpenURLInBrowser(ZUtil::COMM_URL); });
    onClick("contactBtn", [] { OpenUrlManager::OpenURLInBrowser(fmt::format("mailto:{}", ZUtil::FAQ_URL)); });
    onClick("titleBtn", [] { confirmThen("OPTION.TO_TITLE", StartMain::returnToTitle); });
    onClick("resetBtn", [] { confirmThen("OPTION.RESET", PlayerLogic::resetPlayer); });
    ui::Text(child("versionText")).set(Locale::getValue("TITLE.VERSION", Setting::version));
  }

  void onActivate(const Param&) override {
    const auto push = PushDataSet::playerPush();
    // Set without notifying, because the listener from `bindNotifications` would otherwise send
    // the value straight back. With no push record the switch shows as on.
    _guildTorchToggle.setWithoutNotify(!push || push->IsPush(PushDataSet::Contents::GuildTorch));
  }

  void bindSound() {
    // The children's names are made from the enum's: `BGM` is bound to "BGMSlider" and
    // "BGMToggle". Renaming a value here means renaming the children in the layout.
    for (const auto channel : {SoundType::BGM, SoundType::Effect, SoundType::Cutscene}) {
      bind<ui::Slider>(enumName(channel) + "Slider", SoundManager::GetVolume(channel),
                       [=](float volume) { SoundManager::SetVolume(channel, volume); });
      // The toggle means "sound on" while the manager stores "muted", so the value is inverted
      // both when read and when written.
      bind<ui::Toggle>(enumName(channel) + "Toggle", !SoundManager::GetMute(channel),
                       [=](bool isOn) { SoundManager::SetMute(channel, !isOn); });
    }
    bind<ui::Slider>("voiceSlider", Options::CombatVoicePlayProb(), Options::SetCombatVoicePlayProb);
    bind<ui::Toggle>("voiceToggle", Options::CombatVoiceEnable(), Options::SetCombatVoiceEnable);
  }

  void bindDisplay() {
    // The position in this list is the value stored: fps30 is 0, fps45 is 1 and fps60 is 2.
    // Reordering it would change the meaning of choices already saved.
    for (int choice = 0; const auto* tab : {"fps30", "fps45", "fps60"}) {
      // A tab that is switched off reports a change as well; it is ignored, so that it cannot
      // overwrite the new choice.
      bind<ui::Toggle>(tab, choice == Options::GameFrameRate(), [choice](bool isOn) {
        if (isOn) Options::SetGameFrameRate(choice);
      });
      ++choice;
    }
    // These constants name the children to look up, so the layout has to use the same strings.
    bind<ui::Toggle>(Options::COMBAT_EFFECT_ON, Options::IsCombatFxOn(), Options::SetCombatFxOn);
    bind<ui::Toggle>(Options::SAFE_MODE_ENABLE, Options::IsSafeModeOn(), Options::SetSafeModeOn);
  }

  void bindNotifications() {
    for (const auto* key : {Options::PUSH_TICKET_ENABLE, Options::PUSH_IDLE_REWARD_ENABLE,
                            Options::PUSH_NOT_CONNECTED_ENABLE, Options::PUSH_NIGHT_ENABLE}) {
      // One key names both the control and the stored option. An option never stored counts as on.
      bind<ui::Toggle>(key, Options::GetBool(key, true), [key](bool isOn) { Options::SetBool(key, isOn); });
    }
    _guildTorchToggle.onChange([](bool isOn) { PushLogic::SetIsPush(PushDataSet::Contents::GuildTorch, isOn); });
  }

  void listLanguages() {
    for (const auto& name : SSManager::languages()) {
      const auto language = parseEnum<SystemLanguage>(name);
      // A name that matches no `SystemLanguage` is skipped, so the list offers only languages that
      // the client can switch to.
      if (!language) continue;
      const ui::Button button = child("languageList").instantiate();
      button.setText(Locale::GetLanguageLocale(*language));
      button.onClick([language] { Locale::changeLanguage(*language); });
      // The copy is turned on last, once its text and its click are in place.
      button.setActive(true);
    }
  }

  template <class Control>
  void bind(std::string_view name, auto value, auto store) {
    const Control control = child(name);
    // The value goes in before the listener is attached, so that filling the control does not
    // write the option back.
    control.set(value);
    control.onChange(store);
  }

  void onClick(std::string_view name, Callback<> action) { ui::Button(child(name)).onClick(std::move(action)); }

  ui::Toggle _guildTorchToggle = child("guildTorchToggle");
};

const auto registered = UIMeta::popup<PopupOption>(UI::Type::Option, "option/PopupOption").add();

}  // namespace
