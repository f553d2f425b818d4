// Turns assets/sound/score.json into WAV files. Runs as a step of the build.
//
// A sound is some voices played together. A voice is an instrument and a line of steps, each `step` seconds long: a
// note ("C#5"), a chord ("C4+E4+G4"), "-" to hold the last one, or "." for a rest. "|" is only for the eye. In a loop,
// shorter lines repeat to fill the longest, and what rings past the end is heard at the start.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "base/Error.h"
#include "base/Json.h"
#include "base/Random.h"
#include "base/Text.h"

namespace fs = std::filesystem;

namespace {

constexpr int SampleRate = 22050;
using Samples = std::vector<double>;

struct Note {
  double start = 0;  // seconds
  double length = 0;
  double frequency = 0;
};

struct Instrument {
  explicit Instrument(const Json& json)
      : partials(json["partials"]),
        noise(json["noise"].asDouble(0)),
        attack(json["attack"].asDouble(0.004)),
        decay(json["decay"].asDouble(0)),
        release(json["release"].asDouble(0.08)),
        glide(json["glide"].asDouble(0)),
        vibrato(json["vibrato"].asDouble(0)) {}

  Json partials;   // pairs of frequency ratio and strength
  double noise;    // its strength; the note sets how bright it is
  double attack;   // seconds
  double decay;    // a second; higher partials fade faster
  double release;  // seconds
  double glide;    // octaves a second
  double vibrato;  // as a share of the frequency

  double envelope(double time, double length) const {
    return std::min(time / attack, 1.0) * std::clamp(1 - (time - length) / release, 0.0, 1.0);
  }
};

double frequencyOf(std::string_view note) {
  const auto letter = std::string_view("C.D.EF.G.A.B").find(note.at(0));
  if (letter == std::string_view::npos) throw Error("\"{}\" is no note", note);
  const int accidental = note.at(1) == '#' ? 1 : note.at(1) == 'b' ? -1 : 0;
  const int octave = text::toInt(note.substr(accidental ? 2 : 1));
  return 440 * std::exp2((static_cast<int>(letter) + accidental - 9) / 12.0 + octave - 4);
}

std::vector<std::string> stepsOf(const Json& voice) {
  return text::split(text::replaceAll(voice["notes"].text(), "|", ""), " ", text::Empty::Skip);
}

std::vector<Note> notesOf(const std::vector<std::string>& steps, double step, double duration) {
  std::vector<Note> notes;
  size_t sounding = 0;
  for (size_t i = 0; (i + 0.5) * step < duration; ++i) {
    const auto& name = steps[i % steps.size()];
    if (name == "-") {
      for (size_t held = sounding; held < notes.size(); ++held) notes[held].length += step;
      continue;
    }
    sounding = notes.size();
    if (name == ".") continue;
    for (const auto& pitch : text::split(name, "+")) notes.push_back({i * step, step, frequencyOf(pitch)});
  }
  return notes;
}

void play(Samples& out, const Instrument& instrument, const Note& note, double gain) {
  constexpr double turn = 2 * std::numbers::pi;
  const auto first = static_cast<size_t>(note.start * SampleRate);
  const auto count = static_cast<size_t>((note.length + instrument.release) * SampleRate);
  const auto mix = [&](double ratio, auto&& wave) {
    for (size_t i = 0; i < count; ++i) {
      const double time = static_cast<double>(i) / SampleRate;
      const double bend = std::exp2(instrument.glide * time) * (1 + instrument.vibrato * std::sin(turn * 5 * time));
      const double level =
          instrument.envelope(time, note.length) * std::exp(-instrument.decay * time * std::sqrt(ratio));
      out[(first + i) % out.size()] += gain * level * wave(note.frequency * ratio * bend / SampleRate);
    }
  };
  for (const Json& partial : instrument.partials) {
    mix(partial.at(0).asDouble(), [strength = partial.at(1).asDouble(), phase = 0.0](double pitch) mutable {
      return pitch < 0.5 ? strength * std::sin(turn * (phase += pitch)) : 0;
    });
  }
  if (instrument.noise == 0) return;
  mix(1, [&instrument, smoothed = 0.0](double pitch) mutable {
    smoothed += std::min(turn * pitch, 1.0) * (Random::shared().unit() * 2 - 1 - smoothed);
    return instrument.noise * smoothed;
  });
}

Samples render(const Json& sound, const Json& instruments) {
  const bool isLoop = sound["loop"].asBool(false);
  const auto stepOf = [&](const Json& voice) { return sound["step"].asDouble() * voice["slower"].asDouble(1); };
  const auto lengthOf = [&](const Json& voice) { return static_cast<double>(stepsOf(voice).size()) * stepOf(voice); };

  double duration = 0;
  for (const Json& voice : sound["voices"]) {
    const double tail = isLoop ? 0 : Instrument(instruments.at(voice["on"].text())).release;
    duration = std::max(duration, lengthOf(voice) + tail);
  }
  Samples samples(static_cast<size_t>(duration * SampleRate) + 1);
  for (const Json& voice : sound["voices"]) {
    const Instrument instrument(instruments.at(voice["on"].text()));
    for (const Note& note : notesOf(stepsOf(voice), stepOf(voice), isLoop ? duration : lengthOf(voice))) {
      play(samples, instrument, note, voice["gain"].asDouble(1));
    }
  }

  double loudest = 0;
  for (const double sample : samples) loudest = std::max(loudest, std::abs(sample));
  const double factor = sound["peak"].asDouble(isLoop ? 0.25 : 0.45) / loudest;
  for (double& sample : samples) sample *= factor;
  return samples;
}

std::string toWav(const Samples& samples) {
  std::string wav;
  const auto put = [&wav](size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> 8 * i);
  };
  wav += "RIFF";
  put(36 + 2 * samples.size(), 4);
  wav += "WAVEfmt ";
  put(16, 4);  // the size of this chunk
  put(1, 2);   // plain samples
  put(1, 2);   // one channel
  put(SampleRate, 4);
  put(2 * SampleRate, 4);  // bytes a second
  put(2, 2);               // bytes a sample
  put(16, 2);              // bits a sample
  wav += "data";
  put(2 * samples.size(), 4);
  for (const double sample : samples) put(static_cast<uint16_t>(std::lround(sample * 32767)), 2);
  return wav;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) throw Error("usage: velkor-synth SCORE FOLDER");
  const Json score = Json::parse((std::ostringstream() << std::ifstream(argv[1]).rdbuf()).str());
  for (const Json& sound : score["sounds"]) {
    const auto wav = toWav(render(sound, score["instruments"]));
    for (const Json& key : sound["keys"]) {
      const auto file = fs::path(argv[2]) / (key.text() + ".wav");
      fs::create_directories(file.parent_path());
      if (!(std::ofstream(file, std::ios::binary) << wav)) throw Error("cannot write {}", file.string());
    }
  }
} catch (const std::exception& failure) {
  fmt::print(stderr, "velkor-synth: {}\n", failure.what());
  return 1;
}
