#pragma once

#include <memory>

#include "engine/qt/Painted.h"

namespace engine::qt {

/// The item behind `ui::Video`. It keeps the decoder's time, not the engine's, so that picture and sound stay together.
class Film : public Painted {
  Q_OBJECT
  Q_PROPERTY(qreal time READ time)
  Q_PROPERTY(bool playing READ isPlaying)

 public:
  Film();
  ~Film() override;

  Q_INVOKABLE void play(const QVariant& key, const QVariant& volume);
  Q_INVOKABLE void stop();

 private:
  struct Playback;

  qreal time() const;
  bool isPlaying() const;
  Placed paint(qreal pixelScale) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

  std::unique_ptr<Playback> _playback;
};

}  // namespace engine::qt
