/*
 * Plays audio clips through Qt, with one media player per source for whole tracks and a cached
 * effect per WAV file for one-shots. Clips are looked up by key among the assets and remembered.
 * The Qt objects are made on the first play that can be heard, while the source's own state is
 * kept even without them.
 */
#include "engine/audio/Audio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/qt/Convert.h"
#include "engine/system/Application.h"

namespace engine {
namespace {

bool canPlay() {
  // Checked on each call and ahead of the static, so that the device is looked up only once there
  // is an application; that answer then holds for the whole process.
  if (!Application::hasWindow() || !QCoreApplication::instance()) return false;
  static const bool hasDevice = !QMediaDevices::defaultAudioOutput().isNull();
  return hasDevice;
}

QUrl urlOf(const AudioClip& clip) { return QUrl::fromLocalFile(qt::toQt(clip.file())); }

int starts = 0;

}  // namespace

AudioClip AudioClip::find(std::string_view key) {
  static std::map<std::string, AudioClip, std::less<>> known;
  if (const auto found = known.find(key); found != known.end()) return found->second;
  // Entered before the search, so a key without a file is remembered too, as an empty clip.
  AudioClip& clip = known[std::string(key)];
  // The last match wins: with both an .mp3 and a .wav present, the .wav is used.
  for (const char* extension : {".mp3", ".ogg", ".wav"}) {
    if (const auto file = Assets::locate(std::filesystem::path(key).replace_extension(extension).string())) {
      clip._file = *file;
    }
  }
  return clip;
}

struct AudioSource::Output {
  Output() { player.setAudioOutput(&speaker); }

  // Declared before the player, and so destroyed after it, because the player points to it.
  QAudioOutput speaker;
  QMediaPlayer player;
  std::map<std::string, QSoundEffect> effects;  // decoded once, for an instant start
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

AudioSource::Output* AudioSource::output() {
  if (!_output && canPlay()) {
    _output = std::make_unique<Output>();
    // Brings in a volume or mute that was set before there was an output.
    applyVolume();
  }
  return _output.get();
}

void AudioSource::play(AudioClip clip, bool loop, double startTime) {
  _clip = std::move(clip);
  // State and count change before the output is asked for, so they hold without a device too. An
  // empty clip just stops the player.
  _isPlaying = bool(_clip);
  if (_isPlaying) ++starts;
  if (!output()) return;
  QMediaPlayer& player = _output->player;
  player.stop();
  if (!_clip) return;
  player.setSource(urlOf(_clip));
  player.setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
  player.setPosition(qint64(startTime * 1000));
  player.play();
}

int AudioSource::startCount() { return starts; }

void AudioSource::setLooping(bool loop) {
  if (_output) _output->player.setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

void AudioSource::playOneShot(const AudioClip& clip) {
  // While muted, a one-shot is dropped rather than played silently, so unmuting does not reveal
  // the rest of it.
  if (!clip || _isMuted || !output()) return;
  if (!clip.file().ends_with(".wav")) return play(clip);  // only the player decodes the other formats
  QSoundEffect& effect = _output->effects[clip.file()];
  effect.setSource(urlOf(clip));
  effect.setVolume(_volume);
  effect.play();
}

void AudioSource::stop() {
  _isPlaying = false;
  if (!_output) return;
  _output->player.stop();
  for (auto& [file, effect] : _output->effects) effect.stop();
}

void AudioSource::setVolume(float volume) {
  _volume = clamp01(volume);
  applyVolume();
}

void AudioSource::setMuted(bool muted) {
  _isMuted = muted;
  applyVolume();
}

void AudioSource::applyVolume() {
  if (!_output) return;
  // Muting leaves `_volume` alone: 0.6 goes out as 0 while muted and as 0.6 again afterwards.
  const float volume = _isMuted ? 0 : _volume;
  _output->speaker.setVolume(volume);
  for (auto& [file, effect] : _output->effects) effect.setVolume(volume);
}

}  // namespace engine
