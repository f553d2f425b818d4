#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A sound of the assets folder, or none.
class AudioClip {
 public:
  AudioClip() = default;
  AudioClip(std::nullptr_t) {}

  /// By a key such as "sound/effect/coin". Whatever extension the key has, the file is .wav, .ogg or .mp3.
  static AudioClip find(std::string_view key);

  explicit operator bool() const { return !_file.empty(); }
  bool operator==(const AudioClip&) const = default;
  const std::string& file() const { return _file; }

 private:
  std::string _file;
};

/// Plays one long clip at a time, and any number of short ones over it. Silent without a window or a sound device.
class AudioSource {
 public:
  AudioSource();
  ~AudioSource();

  /// Replaces the long clip and plays it from `startTime` seconds.
  void play(AudioClip clip, bool loop = false, double startTime = 0);
  /// Whether the long clip starts over at its end.
  void setLooping(bool loop);
  void playOneShot(const AudioClip& clip);
  /// Silences everything; `clip` stays.
  void stop();

  const AudioClip& clip() const { return _clip; }
  /// Whether the long clip was started and not stopped.
  bool isPlaying() const { return _isPlaying; }
  /// How many long clips all sources have started, heard or not: a restart shows here even without a sound device.
  static int startCount();

  float volume() const { return _volume; }
  void setVolume(float volume);
  bool isMuted() const { return _isMuted; }
  void setMuted(bool muted);

 private:
  struct Output;

  /// Null while nothing can be heard.
  Output* output();
  void applyVolume();

  std::unique_ptr<Output> _output;
  AudioClip _clip;
  float _volume = 1;
  bool _isMuted = false;
  bool _isPlaying = false;
};

}  // namespace engine
