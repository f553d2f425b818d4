/*
 * Plays one video at a time in an item. Starting a film stops the last one and builds a new player
 * that delivers frames to a sink; each new frame requests a repaint, and painting takes the frame
 * the sink then holds. Without a player the time is 0 and nothing is drawn.
 */
#include "engine/qt/Film.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/core/Frame.h"
#include "engine/qt/Convert.h"
#include "engine/system/Application.h"

namespace engine::qt {

struct Film::Playback : Tracked {
  Playback(const std::filesystem::path& file, float volume) {
    if (!Application::hasWindow()) {
      // The player reports through Qt's events, so without a window they are handled as each frame
      // begins.
      Frame::on(Frame::Phase::Begin).add(this, [] { QCoreApplication::processEvents(); });
    } else if (!QMediaDevices::defaultAudioOutput().isNull()) {
      speaker.emplace().setVolume(volume);
      player.setAudioOutput(&*speaker);
    }
    QObject::connect(&player, &QMediaPlayer::errorOccurred, [file](auto, const QString& reason) {
      Console::write(Console::Level::Warning, fmt::format("{} does not play: {}", file.string(), reason.toStdString()));
    });
    player.setVideoSink(&sink);
    player.setSource(QUrl::fromLocalFile(toQt(file.string())));
    player.play();
  }

  bool isOver() const {
    const auto status = player.mediaStatus();
    // Failed media counts as over too, so waiting for the end does not hang on an unplayable file.
    return status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia ||
           player.error() != QMediaPlayer::NoError;
  }

  // The sink and speaker come before the player, which points to them, so that it is destroyed
  // first.
  QVideoSink sink;
  std::optional<QAudioOutput> speaker;
  QMediaPlayer player;
};

Film::Film() = default;
Film::~Film() = default;

void Film::play(const QVariant& key, const QVariant& volume) {
  stop();
  const auto name = key.toString().toStdString();
  const auto file = Assets::locate(name);
  if (!file) return Console::defect("There is no video " + name);
  _playback = std::make_unique<Playback>(*file, volume.toFloat());
  connect(&_playback->sink, &QVideoSink::videoFrameChanged, this, &QQuickItem::update);
}

void Film::stop() {
  _playback.reset();
  update();
}

qreal Film::time() const { return _playback ? qreal(_playback->player.position()) / 1000 : 0; }

bool Film::isPlaying() const { return _playback && !_playback->isOver(); }

Painted::Placed Film::paint(qreal) {
  if (!_playback) return {};
  const QImage image = _playback->sink.videoFrame().toImage();
  // A 1920x1080 frame in an 800x800 item shrinks to 800x450, and centring puts its top at 175.
  QRectF place(QPointF(), QSizeF(image.size()).scaled(size(), Qt::KeepAspectRatio));
  place.moveCenter(boundingRect().center());
  return {image, place};
}

void Film::itemChange(ItemChange change, const ItemChangeData& data) {
  Painted::itemChange(change, data);
  if (change == ItemVisibleHasChanged && !isVisible()) stop();
}

}  // namespace engine::qt
