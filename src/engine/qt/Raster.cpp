#include "engine/qt/Raster.h"

#include <QCache>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QThreadPool>
#include <array>
#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "base/Build.h"
#include "base/Digest.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Frame.h"
#include "engine/qt/Convert.h"
#include "engine/qt/OutlineFile.h"
#include "engine/system/Memory.h"

namespace engine::qt {
namespace {

constexpr qsizetype CacheBytes = 32 << 20;
/// Qt splits a fill among its pool's threads in bands of 64 lines, and keeps one of fewer than one and a half bands
/// whole on the thread that asks for it.
constexpr int UnsharedLines = 96;
/// Of what the read documents hold, in all. Reading one costs about as much as drawing it, and a figure draws the same
/// parts at every size.
constexpr qsizetype DocumentCacheBytes = 32 << 20;
/// What a read document holds, by the length of its text: the parsed tree about six times the text, and once drawn,
/// about twice that, with a little more for each further size.
constexpr qsizetype DocumentBytesPerCharacter = 12;

std::atomic<int64_t> documentsReadSoFar = 0;
std::atomic<int64_t> handoffs = 0;

void drawDocument(QPainter& painter, const QRect& area, const std::string& svg, const std::string& spriteKey) {
  // Qt does not know the default radius of a gradient, and its complaints name no file.
  static const QRegularExpression withoutRadius(R"(<radialGradient(?![^>]*\sr=))");
  struct Document {
    explicit Document(const QByteArray& text) : renderer(text) {}
    QSvgRenderer renderer;
    bool isDrawn = true;  // since the last unloading
  };
  static QCache<QByteArray, Document> documents(DocumentCacheBytes);
  static std::mutex guard;
  // What was drawn since the unloading before is likely to be drawn again, and stays; the rest goes.
  [[maybe_unused]] static const auto unloading = Assets::onUnloadUnused().add([] {
    const std::scoped_lock lock(guard);
    for (const QByteArray& text : documents.keys()) {
      if (!std::exchange(documents.object(text)->isDrawn, false)) documents.remove(text);
    }
  });

  std::vector<std::string> complaints;
  auto sink = Console::redirect([&](Console::Level, std::string_view line) { complaints.emplace_back(line); });
  {
    const std::scoped_lock lock(guard);
    const QByteArray text = QByteArray::fromStdString(svg);
    if (Document* document = documents.object(text)) {
      document->isDrawn = true;
      document->renderer.render(&painter, area);
    } else {
      ++documentsReadSoFar;
      auto read = std::make_unique<Document>(
          QString::fromUtf8(text).replace(withoutRadius, R"(<radialGradient r="0.5")").toUtf8());
      read->renderer.render(&painter, area);
      documents.insert(text, read.release(), text.size() * DocumentBytesPerCharacter);
    }
  }
  Console::redirect(std::move(sink));
  for (const auto& complaint : complaints) Console::defect(fmt::format("The sprite {}: {}", spriteKey, complaint));
}

/// Draws the sprite over all of `image`, but only on `count` of its rows from `top`. They are painted as an image of
/// their own, since a document's gradient may be drawn through a picture of all that it covers on its device, which a
/// clip does not make smaller.
void drawRows(QImage& image, const Sprite& sprite, int top, int count) {
  const Drawing& drawing = sprite.drawing();
  QImage rows(image.bits() + qsizetype(top) * image.bytesPerLine(), image.width(), count, image.bytesPerLine(),
              image.format());
  const QRect area(0, -top, image.width(), image.height());
  paintOn(rows, [&](QPainter& painter) {
    for (const auto& layer : drawing.layers) drawDocument(painter, area, layer, sprite.key());
    if (!drawing.paint) return;
    painter.translate(0, -top);
    painter.scale(image.width() / drawing.size.x, image.height() / drawing.size.y);
    Surface surface{painter};
    guarded(sprite.key(), [&] { drawing.paint(surface); });
  });
}

/// What a drawing puts on a picture of `pixels`, told as a text that is the same only where the pixels are: its own
/// recipe, or for one of documents alone, their texts, which `drawRows` lays over all of the picture. None where it
/// cannot be told.
std::optional<std::string> recipeOf(const Drawing& drawing, QSize pixels) {
  if (drawing.recipe) return drawing.recipe({float(pixels.width()), float(pixels.height())});
  if (drawing.paint || drawing.layers.empty()) return std::nullopt;
  std::string told = fmt::format("documents {}x{}", pixels.width(), pixels.height());
  // Each with its length, so that no two lists of documents tell the same.
  for (const auto& layer : drawing.layers) told += fmt::format(" {}:{}", layer.size(), layer);
  return told;
}

/// Painted anew, or read from the file that an earlier run kept it in, as it painted it then.
QImage draw(const Sprite& sprite, QSize pixels) {
  return keptPicture(
      pixels, [&] { return recipeOf(sprite.drawing(), pixels); },
      [&](QImage& image) { drawRows(image, sprite, 0, pixels.height()); });
}

/// Of one lasting thread, since each thread loads the fonts anew.
QThreadPool& painterPool() {
  static QThreadPool& pool = []() -> QThreadPool& {
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    return *QThreadPool::globalInstance();
  }();
  return pool;
}

/// Greys and then multiplies the `rows` of a premultiplied image.
void shadeRows(QImage& image, int top, int bottom, QRgb tint, bool grey) {
  const QRgb factor = qPremultiply(tint);
  // What each channel's every level becomes, multiplied by the tint's.
  std::array<std::array<uchar, 256>, 4> times{};
  for (int level = 0; level < 256; ++level) {
    times[0][level] = uchar(level * qRed(factor) / 255);
    times[1][level] = uchar(level * qGreen(factor) / 255);
    times[2][level] = uchar(level * qBlue(factor) / 255);
    times[3][level] = uchar(level * qAlpha(factor) / 255);
  }
  const auto shaded = [&](QRgb pixel) {
    const int level = qGray(pixel);
    const QRgb from = grey ? qRgba(level, level, level, qAlpha(pixel)) : pixel;
    return qRgba(times[0][qRed(from)], times[1][qGreen(from)], times[2][qBlue(from)], times[3][qAlpha(from)]);
  };
  // Flat art runs the same pixel along a row, so the last one shaded is mostly the next one's answer; see-through
  // stays see-through.
  QRgb lastFrom = 0;
  QRgb lastShaded = 0;
  const int width = image.width();
  for (int y = top; y < bottom; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (QRgb* pixel = line; pixel != line + width; ++pixel) {
      if (*pixel != lastFrom) lastShaded = shaded(lastFrom = *pixel);
      *pixel = lastShaded;
    }
  }
}

QImage shade(QImage image, QRgb tint, bool grey) {
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  shadeRows(image, 0, image.height(), tint, grey);
  return image;
}

bool coversAll(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (std::any_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; })) return false;
  }
  return true;
}

// The sprite's identity, then size and greyness, then the tint.
using RasterKey = std::pair<quint64, std::pair<qint64, QRgb>>;

/// A cached picture, and when it was last asked for on the unscaled clock and in which of the world's paintings.
struct Raster {
  QImage image;  // or of one whose rows are each of one colour, its first column, standing for `width` of them
  double askedAt = 0;
  int width = 0;
  int64_t askedInPainting = 0;
};

/// How many times the world has been painted.
int64_t worldPaintings = 0;

/// Narrower than this, a picture is kept whole whatever its rows.
constexpr int NarrowestColumned = 16;
bool areColumnsKept = true;

/// Whether each row of the picture is of one colour, as of a gradient that runs only downwards.
bool isColumnar(const QImage& image) {
  if (image.width() < NarrowestColumned) return false;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (std::any_of(line + 1, line + image.width(), [&](QRgb pixel) { return pixel != line[0]; })) return false;
  }
  return true;
}

/// The picture, or of one whose rows are each of one colour, its first column, which stands for all the others.
QImage columnsOf(QImage whole) {
  if (areColumnsKept && isColumnar(whole) && coversAll(whole)) return whole.copy(0, 0, 1, whole.height());
  return whole;
}

/// Long enough to span the frames between two paintings of what is in sight.
constexpr double RecentSeconds = 1;
/// A picture of the world's of this size or more goes once the world has been painted for a while without asking for
/// it, rather than at the next unloading, unless something else holds it: such as the layers of the last sky after
/// the voyage sails into another, a megabyte or so each, which would otherwise be kept for minutes for nothing. The
/// world holds none of its pictures and asks for each in every painting that shows it, so one that it has not asked
/// for in these paintings over a recent second is out of its sight; while the world is hidden, as under a page, none
/// goes. One that comes back after it went stays until the unloading (`letGoEarly`). The interface's pictures stay
/// until the unloading too, since its items hold those they show, and one let go sooner, such as a page's backdrop
/// between two pages, would show a frame late when it is asked for again.
constexpr qsizetype LargeBytes = 256 << 10;
constexpr int64_t PaintingsUnasked = 10;

QCache<RasterKey, Raster>& rasterCache() {
  static QCache<RasterKey, Raster> cache(CacheBytes);
  // What nothing holds is let go, unless it was asked for just now: the world paints its sprites anew in each frame
  // and keeps none, and making all of them again at once would hold up the frame after the unloading.
  [[maybe_unused]] static const auto unloading = Assets::onUnloadUnused().add([] {
    const double now = Clock::unscaledTime();
    for (const RasterKey& key : cache.keys()) {
      const Raster& raster = *cache.object(key);
      if (isHeldElsewhere(raster.image) || now - raster.askedAt < RecentSeconds) continue;
      cache.remove(key);
    }
  });
  return cache;
}

/// Of the world's pictures of at least `LargeBytes`, in the order they were made; some may have gone since.
std::vector<RasterKey>& largeRasters() {
  static std::vector<RasterKey> keys;
  return keys;
}

/// Those let go early since the unloading before. One made again comes back, as an effect that the world shows every
/// few seconds does, and from then on waits for the unloading, rather than being made anew each time it shows.
std::set<RasterKey>& letGoEarly() {
  static std::set<RasterKey> keys;
  [[maybe_unused]] static const auto unloading = Assets::onUnloadUnused().add([] { keys.clear(); });
  return keys;
}

/// The cached picture of `key`, if there is one, which may be a column that stands for it.
const Raster* cachedRaster(const RasterKey& key) {
  Raster* raster = rasterCache().object(key);
  if (!raster) return nullptr;
  raster->askedAt = Clock::unscaledTime();
  raster->askedInPainting = worldPaintings;
  return raster;
}

QImage whole(const Raster& raster) {
  return raster.image.width() == raster.width ? raster.image : widened(raster.image, raster.width);
}

/// The cached picture of `key` whole, if there is one.
std::optional<QImage> cachedWhole(const RasterKey& key) {
  const Raster* raster = cachedRaster(key);
  if (!raster) return std::nullopt;
  return whole(*raster);
}

RasterKey rasterKey(const Sprite& sprite, QSize pixels, QRgb rgba, bool grey) {
  return {sprite.identity(), {qint64(pixels.width()) << 32 | pixels.height() << 1 | grey, rgba}};
}

/// A picture made a band of rows at a time, and how many of its rows are done.
struct Partial {
  QImage image;
  int rows = 0;
};

std::map<RasterKey, Partial>& partials() {
  static std::map<RasterKey, Partial> made;
  // One that is no longer asked for is let go with the other pictures that nothing shows.
  [[maybe_unused]] static const auto unloading = Assets::onUnloadUnused().add([] { made.clear(); });
  return made;
}

/// Takes a picture that nothing else holds out of the cache before the unloading. Such a picture is large, as a cloud
/// across the screen is, and its pages lie among those of what is kept, where the allocator would hold them until the
/// unloading gives every free page back; they go back now, and only they, since the free pages around them are those
/// that the next opening's pictures and buffers take, and each given back would be faulted in again.
void letGo(const RasterKey& key) {
  const QImage& image = rasterCache().object(key)->image;
  Memory::releaseBlock(image.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
  rasterCache().remove(key);
}

/// Those that go once nothing has held or asked for them for a second (`letGoOnceUnheld`). Looked at as each frame
/// ends, when the frame's pictures have been laid and those no longer shown let go; one that has gone leaves the set.
std::set<RasterKey>& seldomShown() {
  static std::set<RasterKey> keys;
  [[maybe_unused]] static const auto ending = Frame::on(Frame::Phase::End).add([] {
    if (keys.empty()) return;
    auto& cache = rasterCache();
    const double now = Clock::unscaledTime();
    std::erase_if(keys, [&](const RasterKey& key) {
      const Raster* raster = cache.object(key);
      if (!raster) return true;
      if (isHeldElsewhere(raster->image) || now - raster->askedAt < RecentSeconds) return false;
      letGo(key);
      return true;
    });
  });
  return keys;
}

int64_t wholeMade = 0;

/// Caches a picture as it is shown, or a column of it that stands for `width` columns.
QImage keep(const RasterKey& key, QImage image, int width) {
  ++wholeMade;
  // Said once here, the renderer need not look through every texture made of it to learn that it hides what is under
  // it, which then goes unpainted.
  if (coversAll(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
  rasterCache().insert(key, new Raster{image, Clock::unscaledTime(), width, worldPaintings}, image.sizeInBytes());
  return image;
}
QImage keep(const RasterKey& key, QImage image) {
  const int width = image.width();
  return keep(key, std::move(image), width);
}

}  // namespace

void onPaintingThread(const std::function<void()>& work) {
  if (painterPool().contains(QThread::currentThread())) return work();
  ++handoffs;
  const auto task = std::make_shared<std::packaged_task<void()>>(work);
  auto done = task->get_future();
  painterPool().start([task] { (*task)(); });
  done.get();
}

/// Where a picture that can be told is kept from one run to the next: what it draws, and the build of the code that
/// drew it, since a change to that code may draw otherwise. A start draws a hundred parts of figures and pictures of
/// the interface from their documents, a fifth of what it does before its first frame, and reads them back from the
/// file for a copy each.
QImage keptPicture(QSize pixels, const std::function<std::optional<std::string>()>& recipe,
                   const std::function<void(QImage&)>& paint) {
  OutlineFile* const file = build::identity().empty() ? nullptr : OutlineFile::current(OutlineFile::Kind::Pictures);
  const auto told = file ? recipe() : std::nullopt;
  const QByteArray key = told ? "picture " + QByteArray::fromStdString(build::identity()) + ' ' +
                                    QByteArray::fromStdString(digest::sha256(*told))
                              : QByteArray();
  if (!key.isEmpty()) {
    if (QImage kept = file->find(key); kept.size() == pixels && kept.offset().isNull()) return kept;
  }
  QImage image = blankImage(pixels);
  paint(image);
  if (!key.isEmpty()) file->add(key, image);
  return image;
}

QImage blankImage(QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage paintingStandIn(QImage& image) {
  return {image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format()};
}

void paintOn(QImage& image, const std::function<void(QPainter&)>& work) {
  const auto paint = [&] {
    QImage standIn = paintingStandIn(image);
    QPainter painter(&standIn);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    work(painter);
  };
  image.height() < UnsharedLines ? paint() : onPaintingThread(paint);
}

int64_t paintingHandoffs() { return handoffs; }

int64_t rastersMade() { return wholeMade; }

int64_t documentsRead() { return documentsReadSoFar; }

void noteDocumentRead() { ++documentsReadSoFar; }

bool isRasterised(const Sprite& sprite, QSize pixels, Color tint, bool grey) {
  return !sprite || pixels.isEmpty() || rasterCache().contains(rasterKey(sprite, pixels, toQt(tint).rgba(), grey));
}

void forgetRasters() {
  rasterCache().clear();
  largeRasters().clear();
  letGoEarly().clear();
  partials().clear();
}

void noteWorldPainted() {
  ++worldPaintings;
  const double now = Clock::unscaledTime();
  auto& cache = rasterCache();
  std::erase_if(largeRasters(), [&](const RasterKey& key) {
    const Raster* raster = cache.object(key);
    if (!raster) return true;
    if (isHeldElsewhere(raster->image) || now - raster->askedAt < RecentSeconds ||
        worldPaintings - raster->askedInPainting < PaintingsUnasked || letGoEarly().contains(key))
      return false;
    letGo(key);
    letGoEarly().insert(key);
    return true;
  });
}

QImage rasterise(const Sprite& sprite, QSize pixels, Color tint, bool grey) {
  if (!sprite || pixels.isEmpty()) return {};
  const QRgb rgba = toQt(tint).rgba();
  const RasterKey key = rasterKey(sprite, pixels, rgba, grey);
  if (auto cached = cachedWhole(key)) return *std::move(cached);
  const bool isPlain = !grey && rgba == qRgb(255, 255, 255);
  partials().erase(key);
  if (isPlain) return keep(key, draw(sprite, pixels));
  // A tinted picture is shaded from the plain one, which is not kept for it: only one that is shown plain too is.
  const Raster* plain = rasterCache().object(rasterKey(sprite, pixels, qRgb(255, 255, 255), false));
  return keep(key, shade(plain ? whole(*plain) : draw(sprite, pixels), rgba, grey));
}

QImage rasteriseColumned(const Sprite& sprite, QSize pixels, Color tint, bool isWorlds) {
  if (!sprite || pixels.isEmpty()) return {};
  const QRgb rgba = toQt(tint).rgba();
  const RasterKey key = rasterKey(sprite, pixels, rgba, false);
  if (const Raster* cached = cachedRaster(key)) return cached->image;
  partials().erase(key);
  const auto kept = [&](QImage image, int width) {
    image = keep(key, std::move(image), width);
    if (isWorlds && image.sizeInBytes() >= LargeBytes) largeRasters().push_back(key);
    return image;
  };
  // Each column of a tinted one is shaded alike.
  if (rgba != qRgb(255, 255, 255)) {
    const Raster* plain = rasterCache().object(rasterKey(sprite, pixels, qRgb(255, 255, 255), false));
    return kept(shade(plain ? plain->image : columnsOf(draw(sprite, pixels)), rgba, false), pixels.width());
  }
  return kept(columnsOf(draw(sprite, pixels)), pixels.width());
}

void keepColumns(bool isKept) { areColumnsKept = isKept; }

QImage widened(const QImage& column, int width) {
  QImage image(width, column.height(), column.format());
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(line, line + width, reinterpret_cast<const QRgb*>(column.constScanLine(y))[0]);
  }
  return image;
}

void letGoOnceUnheld(const Sprite& sprite, QSize pixels, Color tint, bool grey) {
  const RasterKey key = rasterKey(sprite, pixels, toQt(tint).rgba(), grey);
  if (rasterCache().contains(key)) seldomShown().insert(key);
}

QImage rasteriseRows(const Sprite& sprite, QSize pixels, int& rows, Color tint, bool grey) {
  if (!sprite || pixels.isEmpty()) return {};
  const QRgb rgba = toQt(tint).rgba();
  const RasterKey key = rasterKey(sprite, pixels, rgba, grey);
  if (auto cached = cachedWhole(key)) {
    rows = 0;
    return *std::move(cached);
  }
  auto& [image, done] = partials()[key];
  if (image.isNull()) image = blankImage(pixels);
  const QRect band(0, done, pixels.width(), std::clamp(rows, 1, pixels.height() - done));
  drawRows(image, sprite, band.top(), band.height());
  // A tinted picture is shaded as it is drawn, rather than drawn plain and kept plain besides.
  if (grey || rgba != qRgb(255, 255, 255)) shadeRows(image, band.top(), band.bottom() + 1, rgba, grey);
  rows = band.height();
  done = band.bottom() + 1;
  if (done < pixels.height()) return {};
  QImage whole = std::move(image);
  partials().erase(key);
  return keep(key, std::move(whole));
}

}  // namespace engine::qt
