/*
 * Plays music, effects and voices on one audio source per `SoundType`, plus a separate source for
 * content music. Names become keys, keys become clips, and `playRealSound` loops music and plays
 * the rest once. What is heard depends on shared state: the saved settings, the stage mute, the
 * number of open screens and the gacha result. The setters for these change the state and then
 * call `mix`, which works out volume and mute for all sources anew. `init` must run first; until
 * then play calls do nothing.
 */
#include "control/sound/SoundManager.h"

#include <map>

#include "base/Text.h"
#include "control/resource/ResourceManager.h"
#include "engine/core/Console.h"
#include "util/CSave.h"
#include "util/Locale.h"

using engine::AudioClip;
using engine::AudioSource;

namespace SoundManager {
namespace {

using enum SoundType;

struct Setting {
  float volume = 1;
  bool isMuted = false;
};

struct State {
  bool isInit = false;
  std::map<SoundType, AudioSource> sources;
  std::optional<AudioSource> contentMusic;
  std::map<SoundType, Setting> settings;
  int openScreens = 0;
  bool isStageMuted = false;
  bool isGachaResultShown = false;
  bool (*isCutscenePlaying)() = [] { return false; };
};

State& state = *new State;  // never destroyed: the sound device is gone before statics are

bool isMusic(SoundType type) { return type == BGM || type == GachaBgm; }

// Three settings cover all channels: `GachaBgm` follows `BGM`, and whatever is neither music nor
// `Cutscene` follows `Effect`.
SoundType settingTypeOf(SoundType type) { return isMusic(type) ? BGM : type == Cutscene ? Cutscene : Effect; }

// The stage and gacha channels are opposites: a muted stage silences `BGM`, `Battle` and `Quote`
// and lets the gacha channels be heard. An open screen silences `Battle` and `Quote` but also lets
// `GachaEffect` through.
bool isSilencedByScene(SoundType type) {
  const bool isScreenOpen = state.openScreens > 0;
  if (type == BGM) return state.isStageMuted;
  if (type == Battle || type == Quote) return state.isStageMuted || isScreenOpen;
  if (type == GachaBgm) return !state.isStageMuted;
  if (type == GachaEffect) return !state.isStageMuted && !isScreenOpen;
  return false;
}

void mix() {
  if (!state.isInit) return;
  for (auto& [type, source] : state.sources) {
    const Setting& setting = state.settings[settingTypeOf(type)];
    source.setVolume(setting.volume * (type == GachaBgm && state.isGachaResultShown ? 0.5f : 1));
    source.setMuted(setting.isMuted || isSilencedByScene(type));
  }
  // Content music takes the place of the stage's: it has the `BGM` setting but is heard only while
  // the stage is muted.
  state.contentMusic->setVolume(state.settings[BGM].volume);
  state.contentMusic->setMuted(state.settings[BGM].isMuted || !state.isStageMuted);
}

void loop(AudioSource& source, const AudioClip& clip) {
  // Asking again for the music that is playing does not restart it, and a missing clip leaves the
  // current music running.
  if (clip && !(source.isPlaying() && source.clip() == clip)) source.play(clip, true);
}

SystemLanguage voiceLanguage() {
  const auto language = Locale::getCurLocaleLang();
  return language == SystemLanguage::Japanese || language == SystemLanguage::Korean ? language
                                                                                    : SystemLanguage::English;
}

std::string storedKey(SoundType type, std::string_view suffix) { return fmt::format("{}{}", type, suffix); }

// Volumes are stored in decibels.
constexpr float AudibleDecibels = -40;
// Stored for anything at or below the audible limit, also for volume 0, whose logarithm is minus
// infinity.
constexpr float SilentDecibels = -80;

std::string volumeKey(SoundType type) { return text::lower(storedKey(type, "_volumn")); }

}  // namespace

void init() {
  state.sources.clear();
  state.contentMusic.emplace();
  state.openScreens = 0;
  state.isStageMuted = state.isGachaResultShown = false;
  for (const SoundType type : enumValues<SoundType>()) state.sources.try_emplace(type);
  // Reads the saved settings, so a mute that was set without saving ends here. These three are the
  // only types `settingTypeOf` returns.
  for (const SoundType type : {BGM, Effect, Cutscene}) state.settings[type] = {GetVolume(type), GetMute(type)};
  // Has to precede `mix`, which does nothing before this is set.
  state.isInit = true;
  mix();
}

bool isInit() { return state.isInit; }

// Throws before `init`, as there are no sources yet.
const AudioSource& source(SoundType type) { return state.sources.at(type); }

void playRealSound(SoundType type, const AudioClip& clip) {
  // Battle sounds and quotes that come during a cutscene are dropped, not played later.
  if (!state.isInit || ((type == Battle || type == Quote) && state.isCutscenePlaying())) return;
  AudioSource& channel = state.sources.at(type);
  isMusic(type) ? loop(channel, clip) : channel.playOneShot(clip);
}

void playRealSound(SoundType type, std::string_view name) {
  // `GetSoundKey` knows only the `BGM` and `Effect` folders, so other channels borrow one:
  // `GachaBgm` finds its clips under "Sound/BGM/".
  if (state.isInit) playFxSound(type, SoundName::GetSoundKey(isMusic(type) ? BGM : Effect, name));
}

void playFxSound(SoundType type, std::string_view key) {
  if (state.isInit) playRealSound(type, ResourceManager::loadSound(key));
}

void playEffectSound(const AudioClip& clip) { playRealSound(Battle, clip); }

void playContentFxSound(const AudioClip& clip) { playRealSound(Effect, clip); }

void playClickSound(SoundClickType type) {
  using enum SoundClickType;
  if (type != None) playRealSound(Effect, type == Tab ? "btn_tab" : type == Close ? "btn_close" : "btn_1");
}

void playBGM(std::string_view name) { playRealSound(BGM, name); }

void PlayContentBgm(bool play, std::string_view name) {
  if (!state.isInit) return;
  if (!play || name.empty()) return state.contentMusic->stop();
  loop(*state.contentMusic, ResourceManager::loadSound(SoundName::GetSoundKey(BGM, name)));
}

void PlayHeroLocaleQuoteSound(SoundType type, QuoteType quote, std::string_view heroName) {
  // Voices exist as Japanese, Korean or English here; players in other languages get the English
  // key.
  playFxSound(type, fmt::format("media/ingame_voice/{}_{}_{}.mp3", voiceLanguage(), quote, heroName));
}

void stop(SoundType type) {
  if (state.isInit) state.sources.at(type).stop();
}

void replay(SoundType type) {
  // Starts the clip the channel last held, looping only if it is music.
  if (state.isInit) state.sources.at(type).play(source(type).clip(), isMusic(type));
}

void StopStageSound() {
  stop(Battle);
  stop(Quote);
}

void SetStageMuteState(bool isMuted) {
  state.isStageMuted = isMuted;
  mix();
}

bool IsStageMuted() { return state.isStageMuted; }

void SetUIState(bool isOpen) {
  // A count, since screens can overlap: with two open, closing one leaves 1 and battle sounds stay
  // silent. A close without an open stays at 0.
  state.openScreens = std::max(0, state.openScreens + (isOpen ? 1 : -1));
  mix();
}

void SetGachaResultState(bool isShown) {
  state.isGachaResultShown = isShown;
  mix();
}

void setCutsceneQuery(bool (*isPlaying)()) { state.isCutscenePlaying = isPlaying; }

bool GetMute(SoundType type) { return type == settingTypeOf(type) && CSave::GetBool(storedKey(type, "Mute")); }

void SetMute(SoundType type, bool mute, bool save) {
  type = settingTypeOf(type);
  if (save) CSave::SetBool(storedKey(type, "Mute"), mute);
  state.settings[type].isMuted = mute;
  mix();
}

float GetVolume(SoundType type) {
  // With nothing stored the default of 0 decibels gives full volume. A stored -20 gives 10^(-1) =
  // 0.1.
  const float decibels = CSave::GetFloat(volumeKey(settingTypeOf(type)), 0);
  return decibels <= AudibleDecibels ? 0 : std::pow(10.f, decibels / 20);
}

void SetVolume(SoundType type, float volume) {
  type = settingTypeOf(type);
  // Volumes above 1 are capped at 0 decibels. 0.5 is stored as about -6; 0.005 would be about -46,
  // so it is stored as silent.
  const float decibels = std::min(20 * std::log10(volume), 0.f);
  CSave::SetFloat(volumeKey(type), decibels > AudibleDecibels ? decibels : SilentDecibels);
  // Read back from the store, so the volume in use is the one the next `init` will find.
  state.settings[type].volume = GetVolume(type);
  mix();
}

}  // namespace SoundManager

std::string SoundName::GetSoundKey(SoundManager::SoundType type, std::string_view name) {
  using SoundManager::SoundType;
  // Other types have no folder: they get a warning and an empty key.
  if (type == SoundType::BGM || type == SoundType::Effect) return fmt::format("Sound/{}/{}", type, name);
  engine::Console::warning(fmt::format("{} is invalid type. = {}", type, name));
  return {};
}
