#pragma once

#include <QCache>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"

namespace engine {

/// What a `Drawing` paints on. The painter's units are those of the drawing's size.
struct Surface {
  QPainter& painter;
};

namespace qt {

/// A transparent image in the format that draws fastest.
QImage blankImage(QSize pixels);

/// An image that shares the pixels of `image`, to paint on in its stead. An image keeps the engine that first painted
/// on it, with every buffer that the engine grew for outlines and strokes, for as long as it lives; the stand-in takes
/// them away with it, so that a kept picture costs its pixels alone. `image` must not be shared, and must outlive it.
QImage paintingStandIn(QImage& image);

/// Has `work` paint on `image`, through a stand-in, with antialiasing, and waits for it. Qt shares each fill of a few
/// dozen lines among the threads of its pool, which costs more than the fill, unless it is on one of them already. So
/// that is where a tall image is painted; one too short to be shared is painted where it is asked for, which spares the
/// handover.
void paintOn(QImage& image, const std::function<void(QPainter&)>& work);

/// The picture of `pixels` that `paint` paints on a blank image, read back from the file of pictures where an earlier
/// run of this build kept it, or painted and kept for the next runs. `recipe` tells what `paint` paints as a text that
/// is the same only where the pixels are, or none where that cannot be told, when it is painted and not kept; it is
/// asked for only where there is a file.
QImage keptPicture(QSize pixels, const std::function<std::optional<std::string>()>& recipe,
                   const std::function<void(QImage&)>& paint);

/// Runs `work` on the thread where tall images are painted, and waits for it; at once when it is that thread.
void onPaintingThread(const std::function<void()>& work);
/// How many times work has been handed over to that thread.
int64_t paintingHandoffs();

/// Has `cache` let go, whenever the assets drop what is unused, of the entries that nothing outside it holds. Its bound
/// in bytes is reached only over hours of play, and what it keeps up to there is memory that nothing shows.
template <typename Key, typename Value>
void dropUnheldOnUnload(QCache<Key, Value>& cache, bool (*isHeld)(const Value&)) {
  Assets::onUnloadUnused().add([&cache, isHeld] {
    for (const Key& key : cache.keys()) {
      if (!isHeld(*cache.object(key))) cache.remove(key);
    }
  });
}
inline bool isHeldElsewhere(const QImage& image) { return !image.isDetached(); }

/// The sprite stretched to `pixels`, greyed and then multiplied by `tint`. The images in recent use are cached. One
/// without a see-through pixel comes without an alpha channel.
QImage rasterise(const Sprite& sprite, QSize pixels, Color tint = {}, bool grey = false);
/// As `rasterise`, but of an opaque picture whose rows are each of one colour, as those of a gradient that runs only
/// downwards are, such as the sky's, its first column alone, which stands for all the others: such a picture is kept
/// in a sliver of what it would take whole. For the world, which widens it where it lays it. `isWorlds` says that the
/// world itself asks for it, which holds none of its pictures: a large one goes once the world has been painted for a
/// while without it (`noteWorldPainted`).
QImage rasteriseColumned(const Sprite& sprite, QSize pixels, Color tint = {}, bool isWorlds = false);
/// Off, `rasteriseColumned` keeps and answers every picture whole: for the test that both look the same.
void keepColumns(bool isKept);
/// The picture whose columns, `width` of them, `column` stands for.
QImage widened(const QImage& column, int width);
/// Goes on with the picture that `rasterise` would answer, by `rows` more of its rows from the top (and says how many
/// it made), and answers it once it is whole, as `rasterise` then does; until then, none. So a large picture, which
/// costs more than a frame has for new pictures, is made over several frames, each paying for its part.
QImage rasteriseRows(const Sprite& sprite, QSize pixels, int& rows, Color tint = {}, bool grey = false);
/// Has the picture that `rasterise` answers for these leave the cache as soon as nothing has held it or asked for it
/// for a second, rather than at the next unloading: for one that shows seldom and briefly.
void letGoOnceUnheld(const Sprite& sprite, QSize pixels, Color tint = {}, bool grey = false);
/// How many pictures `rasterise` and `rasteriseRows` have made whole.
int64_t rastersMade();
/// How many sprite documents have been read to be drawn, photos' files among them: one drawn again since the unloading
/// before is not read anew.
int64_t documentsRead();
/// Counts a document read to be drawn elsewhere, as a photo's file is where it is painted.
void noteDocumentRead();
/// Whether `rasterise` would answer from its cache.
bool isRasterised(const Sprite& sprite, QSize pixels, Color tint = {}, bool grey = false);
/// Empties its cache and the pictures half made, whatever was asked for lately or still shows.
void forgetRasters();
/// Says that the world has been painted, with all that it asked for: the large pictures of the world's that it has not
/// asked for in a while and nothing else holds are let go.
void noteWorldPainted();

}  // namespace qt
}  // namespace engine
