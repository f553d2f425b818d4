#pragma once

#include <string>
#include <string_view>

#include "base/Enum.h"
#include "engine/audio/Audio.h"

NAMED_ENUM(SoundClickType, None = 0, Button = 10, Tab, Close);

/// The game's sound channels. Nothing plays before `init`, and a missing clip is silence.
namespace SoundManager {

NAMED_ENUM(SoundType, BGM, Effect, Battle, Cutscene, Quote, GachaBgm, GachaEffect);
NAMED_ENUM(QuoteType, QUOTE_RECRUIT, QUOTE_ATTACK, QUOTE_MVP, QUOTE_TOUCH_POS, QUOTE_TOUCH_NEG);

/// Starts afresh, with the stored volumes and mute flags.
void init();
bool isInit();
const engine::AudioSource& source(SoundType type);

/// Music loops, and goes on when it already plays. Battle sounds and quotes are dropped during a cutscene.
void playRealSound(SoundType type, const engine::AudioClip& clip);
/// By its name in the type's folder.
void playRealSound(SoundType type, std::string_view name);
/// By its whole key.
void playFxSound(SoundType type, std::string_view key);
void playEffectSound(const engine::AudioClip& clip);
/// A clip once on the effect channel, for a content's own sounds. Nothing in the game calls it.
void playContentFxSound(const engine::AudioClip& clip);
void playClickSound(SoundClickType type);
void playBGM(std::string_view name);
/// The music of a content mode; false or an empty name stops it.
void PlayContentBgm(bool play, std::string_view name = {});
void PlayHeroLocaleQuoteSound(SoundType type, QuoteType quote, std::string_view heroName);
void stop(SoundType type);
void replay(SoundType type);
void StopStageSound();

/// Silences the stage's music, battle and quotes in favour of the content music and the gacha, or the reverse.
void SetStageMuteState(bool isMuted);
/// Nothing in the game calls it: the mix reads the state itself, and tests read it here.
bool IsStageMuted();
/// Counts the open screens that silence the battle.
void SetUIState(bool isOpen);
/// Halves the gacha music.
void SetGachaResultState(bool isShown);
/// How to tell that a cutscene is playing.
void setCutsceneQuery(bool (*isPlaying)());

// The player's settings. There is one each for `BGM`, `Effect` and `Cutscene`; the other types follow one of those.
bool GetMute(SoundType type);
void SetMute(SoundType type, bool mute, bool save = true);
float GetVolume(SoundType type);
void SetVolume(SoundType type, float volume);

}  // namespace SoundManager

namespace SoundName {

/// The type's folder followed by `name`; empty, with a warning, for a type that has no folder.
std::string GetSoundKey(SoundManager::SoundType type, std::string_view name);

}  // namespace SoundName
