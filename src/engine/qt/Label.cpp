#include "engine/qt/Label.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QTextLayout>
#include <QtEndian>
#include <mutex>

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/qt/Convert.h"
#include "engine/qt/Host.h"
#include "engine/qt/OutlineFile.h"
#include "engine/qt/Raster.h"
#include "engine/qt/Stage.h"
#include "engine/qt/Theme.h"
#include "engine/ui/Markup.h"

namespace engine::qt {
namespace {

using ui::Markup::Align;
using ui::Markup::Run;

constexpr qreal Unbounded = 1e6;
constexpr qreal InlineSpriteSize = 1.2;  // in font sizes
constexpr qreal Tolerance = 1;
constexpr qsizetype OutlineCacheBytes = 3 << 20;
/// A copy of a font's shapes is kept for as long as the game runs: of a font for a few alphabets, not of one for
/// thousands of characters.
constexpr int MostCopiedGlyphs = 8000;
constexpr qsizetype LabelCacheBytes = 8 << 20;
constexpr qsizetype MeasureCacheCount = 4096;
constexpr char16_t SpriteStandIn = u'M';  // never drawn; its spacing makes room for the sprite

int64_t drawnSoFar = 0;  // pictures of texts

QColor darkened(const QColor& color) {
  constexpr int brightest = 105;
  const int brightness = qGray(color.rgb());
  if (brightness <= brightest) return color;
  const float saturation = std::min(1.f, color.hsvSaturationF() * 1.5f);
  const QColor deep = QColor::fromHsvF(color.hsvHueF(), saturation, color.valueF(), color.alphaF());
  return deep.darker(std::max(100, qGray(deep.rgb()) * 100 / brightest));
}

/// Of what texts are made from and nothing shows, such as glyphs' outlines: an unloading of the unused assets lets go
/// only of what was not asked for since the one before, so that the letters in use are not stroked anew after each.
template <typename Key, typename Value>
class InUse {
 public:
  explicit InUse(qsizetype maxCost) : _entries(maxCost) {
    Assets::onUnloadUnused().add([this] {
      for (const Key& key : _entries.keys()) {
        if (!std::exchange(_entries.object(key)->isAskedFor, false)) _entries.remove(key);
      }
    });
  }
  InUse(const InUse&) = delete;
  InUse& operator=(const InUse&) = delete;

  const Value* find(const Key& key) {
    Entry* entry = _entries.object(key);
    if (!entry) return nullptr;
    entry->isAskedFor = true;
    return &entry->value;
  }
  void insert(const Key& key, Value value, qsizetype cost) { _entries.insert(key, new Entry{std::move(value)}, cost); }

 private:
  struct Entry {
    Value value;
    bool isAskedFor = true;
  };
  QCache<Key, Entry> _entries;
};

/// A font file of the tables that hold `font`'s glyphs' shapes, and of nothing that lays out or hints them; none for a
/// font of more than `MostCopiedGlyphs`.
QByteArray shapesOf(const QRawFont& font) {
  const QByteArray profile = font.fontTable("maxp");
  if (profile.size() < 6 || qFromBigEndian<quint16>(profile.constData() + 4) > MostCopiedGlyphs) return {};
  QList<std::pair<QByteArray, QByteArray>> tables;
  for (const char* tag : {"CFF ", "glyf", "head", "hhea", "hmtx", "loca", "maxp"}) {  // in the order of their tags
    if (QByteArray table = font.fontTable(tag); !table.isEmpty()) tables.emplace_back(tag, std::move(table));
  }
  QByteArray file;
  const auto write = [&file](auto value) {
    char bytes[sizeof(value)];
    qToBigEndian(value, bytes);
    file.append(bytes, sizeof(value));
  };
  const bool isCompact = !tables.empty() && tables.front().first == "CFF ";
  write(quint32(isCompact ? 0x4F54544F : 0x00010000));  // "OTTO", or TrueType outlines
  write(quint16(tables.size()));
  write(quint16(0));  // the search hints, which a reader need not have
  write(quint16(0));
  write(quint16(0));
  auto offset = quint32(12 + 16 * tables.size());
  for (const auto& [tag, table] : tables) {
    file.append(tag);
    write(quint32(0));  // no checksum
    write(offset);
    write(quint32(table.size()));
    offset += (table.size() + 3) & ~3;
  }
  for (const auto& [tag, table] : tables) file.append(table).append((4 - table.size() % 4) % 4, '\0');
  return file;
}

/// The copies of fonts that shapes are read from. They are shared by the threads that stroke outlines, one at a time:
/// a copy costs a millisecond or two to make, and threads come and go. A copy of a large font holds megabytes, so one
/// not asked for since the unloading before goes at the next, as the outlines do: the letters of a script met once in a
/// chat do not keep its font for the rest of the game.
class FontCopies {
 public:
  static FontCopies& get() {
    static FontCopies copies;
    return copies;
  }

  /// A glyph's shape, read from a copy of its font that nothing draws with, or from the font itself when it is too
  /// large to copy, as fonts for thousands of characters are. The fonts that lay texts out also draw their letters, and
  /// one that has drawn a letter leaves its place within a pixel behind in the face that all its sizes share: the next
  /// shape read from any of them then lies up to a pixel aside, by a few sixty-fourths, and its outline differs from
  /// one stroked before in a few pixels. The copy answers the same shape at every request, so an outline stroked once
  /// is the outline, and may be kept for as long as it is in use.
  QPainterPath shapeOf(const QRawFont& font, quint32 glyph) {
    const std::scoped_lock lock(_guard);
    const QString face = font.familyName() + QChar(0) + font.styleName();
    Copy& whole = _copies[face];
    if (!whole.isMade) {
      const QByteArray shapes = shapesOf(font);
      whole = {shapes.isEmpty() ? QRawFont() : QRawFont(shapes, 1, QFont::PreferNoHinting), true};
    }
    whole.isAskedFor = true;
    const QRawFont shapes = whole.font.isValid() ? whole.font : font;  // before an insertion moves `whole`
    Copy& sized = _copies[face + QChar(0) + QString::number(font.pixelSize())];
    if (!sized.isMade) {
      sized = {shapes, true};
      sized.font.setPixelSize(font.pixelSize());
    }
    sized.isAskedFor = true;
    return sized.font.pathForGlyph(glyph);
  }

  int count() {
    const std::scoped_lock lock(_guard);
    return int(_copies.size());
  }

 private:
  struct Copy {
    QRawFont font;
    bool isMade = false;
    bool isAskedFor = true;
  };

  FontCopies() {
    Assets::onUnloadUnused().add([this] {
      const std::scoped_lock lock(_guard);
      _copies.removeIf([](auto& copy) { return !std::exchange(copy.value().isAskedFor, false); });
    });
  }

  std::mutex _guard;
  QHash<QString, Copy> _copies;
};

/// What tells an outline apart in any run of the game: its font's name and the checksum of the font's file, which
/// differs for another version of the font, and what the outline was stroked with.
QByteArray keptKeyOf(const QRawFont& font, const QList<qreal>& stroke) {
  constexpr qsizetype ChecksumAt = 8;  // in the font's header: of the whole file
  QByteArray key = (font.familyName() + QChar(0) + font.styleName()).toUtf8();
  key.append('\0').append(font.fontTable("head").mid(ChecksumAt, 4));
  return key.append(reinterpret_cast<const char*>(stroke.constData()), stroke.size() * qsizetype(sizeof(qreal)));
}

}  // namespace

int fontCopiesKept() { return FontCopies::get().count(); }

int64_t textsDrawn() { return drawnSoFar; }

Outline outlineAt(const QRawFont& font, quint32 glyph, const QPen& pen, qreal scale, QPointF place) {
  using Key = std::pair<QString, QList<qreal>>;
  static InUse<Key, QImage> outlines(OutlineCacheBytes);
  // To the nearest half pixel. A glyph three quarters of a pixel or more to the right is stroked as one on the next
  // pixel, which gives the same pixels one further.
  const QPoint pixel(std::floor(place.x() + 0.25), qRound(place.y()));
  const qreal shift = std::floor((place.x() - pixel.x()) * 2 + 0.5) / 2;
  const Key key{font.familyName() + QChar(0) + font.styleName(),
                {font.pixelSize(), qreal(glyph), pen.widthF(), qreal(pen.color().rgba()), scale, shift}};
  if (const QImage* known = outlines.find(key)) return {*known, pixel + known->offset()};
  OutlineFile* const kept = OutlineFile::current();
  const QByteArray keptKey = kept ? keptKeyOf(font, key.second) : QByteArray();
  if (kept) {
    if (QImage image = kept->find(keptKey); !image.isNull()) {
      outlines.insert(key, image, image.sizeInBytes());
      return {image, pixel + image.offset()};
    }
  }

  const QPainterPath path = FontCopies::get().shapeOf(font, glyph);
  const QTransform toPixels(scale, 0, 0, scale, shift, 0);
  const qreal reach = pen.widthF() / 2;
  const QRect area = toPixels.mapRect(path.boundingRect().adjusted(-reach, -reach, reach, reach)).toAlignedRect();
  QImage image = blankImage(area.size());
  image.setOffset(area.topLeft());
  paintOn(image, [&](QPainter& painter) {
    painter.setTransform(toPixels * QTransform::fromTranslate(-area.x(), -area.y()));
    painter.strokePath(path, pen);
  });
  outlines.insert(key, image, image.sizeInBytes());
  if (kept) kept->add(keptKey, image);
  return {image, pixel + area.topLeft()};
}

namespace {

/// What a label said on the console while its text was laid out, so that a label taken from a cache says it again.
class Remarks {
 public:
  Remarks()
      : _previous(Console::redirect([this](Console::Level level, std::string_view line) {
          lines.emplace_back(level, line);
          _previous(level, line);
        })) {}
  ~Remarks() { Console::redirect(std::move(_previous)); }
  Remarks(const Remarks&) = delete;
  Remarks& operator=(const Remarks&) = delete;

  std::vector<std::pair<Console::Level, std::string>> lines;

 private:
  Console::Sink _previous;
};

void repeat(const std::vector<std::pair<Console::Level, std::string>>& lines) {
  for (const auto& [level, line] : lines) Console::write(level, line);
}

/// Shaping a text costs more than anything else a new screen or a list row does, and the same texts come back in
/// every copy of a slot and at every opening. So a label's size and picture are kept by all that decides them.
using LabelKey = std::pair<QString, QList<qreal>>;

struct Measured {
  QSizeF size;
  std::vector<std::pair<Console::Level, std::string>> remarks;
};

struct Drawn {
  QImage image;
  QRectF area;
  std::vector<std::pair<Console::Level, std::string>> remarks;
  QString name;  // of the label that drew it, which its remarks name
};

/// Those measured since the unloading before; the texts that a page met once in a long game showed go at the next.
InUse<LabelKey, Measured>& measuredLabels() {
  static InUse<LabelKey, Measured> cache(MeasureCacheCount);
  return cache;
}

/// The labels that hold the lines they were measured with.
QList<Label*>& measuredOnly() {
  static QList<Label*> labels;
  return labels;
}

QCache<LabelKey, Drawn>& drawnLabels() {
  static QCache<LabelKey, Drawn> cache(LabelCacheBytes);
  [[maybe_unused]] static const bool isDropping =
      (dropUnheldOnUnload(cache, +[](const Drawn& drawn) { return isHeldElsewhere(drawn.image); }), true);
  return cache;
}

/// What the kit's theme says of texts, read from it once for all labels: bound in each label, these values were made,
/// evaluated and followed for changes that never come in every one, which was a good part of making a screen.
struct Looks {
  QString font;
  int size = 24;
  int leastSize = 16;
  qreal line = 3;  // the width of outlines
  QColor outline = Qt::black;
  QColor ink = Qt::black;
  QColor cream = Qt::white;
};

const Looks& looks() {
  static const Looks read = [] {
    Looks looks;
    if (const QObject* theme = kitTheme()) {
      looks.font = theme->property("font").toString();
      looks.size = theme->property("bodySize").toInt();
      looks.leastSize = theme->property("leastSize").toInt();
      looks.line = theme->property("line").toReal();
      looks.outline = theme->property("outline").value<QColor>();
      looks.ink = theme->property("ink").value<QColor>();
      looks.cream = theme->property("cream").value<QColor>();
    }
    return looks;
  }();
  return read;
}

}  // namespace

QFont fontOf(const QString& family, qreal size) {
  QFont font;
  // A letter that no named font holds is sought through the system's fonts in their order of likeness, and each font
  // passed on the way is matched anew for every size of text, at half a million instructions a match: the Japanese and
  // Korean of players' names, nearly twenty fonts down, made the first opening of a page of rivals the dearest of all.
  // So the fonts that hold the letters of players' names are named, in the order in which that search meets them.
  font.setFamilies({family, "Noto Sans", "DejaVu Sans", "Noto Sans CJK JP"});
  font.setBold(true);
  font.setPixelSize(std::max(1, qRound(size)));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

/// A label's text, laid out at one size and width.
class Typeset {
 public:
  Typeset(const Label& label, const QString& markup, int fontSize, qreal width) : _label(label), _fontSize(fontSize) {
    compose(markup);
    breakLines(width);
  }

  QSizeF size() const { return _size; }
  bool fits() const {
    return _size.width() <= _label.width() + Tolerance && _size.height() <= _label.height() + Tolerance;
  }

  /// Moves the lines to their places in the label, and answers the area that they cover.
  QRectF align() {
    const qreal spare = std::max(0.0, _label.height() - _size.height());
    const qreal top = _label._align & Qt::AlignTop ? 0 : _label._align & Qt::AlignBottom ? spare : spare / 2;
    const Align usual = _label._align & Qt::AlignLeft    ? Align::Left
                        : _label._align & Qt::AlignRight ? Align::Right
                                                         : Align::Center;
    QRectF covered;
    for (int i = 0; i < _layout.lineCount(); ++i) {
      QTextLine line = _layout.lineAt(i);
      const Run& run = runAt(line.textStart());
      const qreal room = std::max(0.0, _label.width() - run.marginLeft - run.marginRight - line.naturalTextWidth());
      line.setPosition({run.marginLeft + room * static_cast<int>(run.align.value_or(usual)) / 2, top + line.y()});
      covered |= line.naturalTextRect();
    }
    return covered & _label.boundingRect();
  }

  void draw(QPainter& painter, qreal pixelScale) const {
    if (_label.outlineWidth() > 0) drawOutline(painter);
    for (const Piece& piece : _pieces) {
      const QColor color = piece.run.color ? toQt(*piece.run.color) : _label.color();
      painter.setPen(_label.darkens() ? darkened(color) : color);
      for (const QGlyphRun& glyphs : glyphsOf(piece)) painter.drawGlyphRun({}, glyphs);
      if (piece.sprite) drawSprite(painter, piece, pixelScale);
    }
  }

 private:
  struct Piece {
    Run run;
    Sprite sprite;
    int start;
    int length;
  };

  QSizeF spriteSize(const Piece& piece) const {
    const qreal height = _fontSize * piece.run.size * InlineSpriteSize;
    return {height * piece.sprite.size().x / piece.sprite.size().y, height};
  }

  void compose(const QString& markup) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (Run& run : ui::Markup::parse(markup.toStdString(), _label._size)) {
      const Sprite sprite = run.sprite.empty() ? Sprite() : Sprite::find("inline", run.sprite);
      if (!sprite && !run.sprite.empty()) Console::defect("A text shows the missing sprite inline/" + run.sprite);
      QString words = sprite ? QString(QChar(SpriteStandIn)) : toQt(run.text).replace(u'\n', QChar::LineSeparator);
      if (run.isUppercase) words = words.toUpper();
      const Piece& piece = _pieces.emplace_back(Piece{std::move(run), sprite, int(text.size()), int(words.size())});
      text += words;
      if (!sprite && piece.run.size == 1) continue;
      QFont font = fontOf(_label._family, _fontSize * piece.run.size);
      const qreal standIn = QFontMetricsF(font).horizontalAdvance(QChar(SpriteStandIn));
      if (sprite) font.setLetterSpacing(QFont::AbsoluteSpacing, spriteSize(piece).width() + 2 - standIn);
      QTextCharFormat format;
      format.setFont(font);
      formats.append({piece.start, piece.length, format});
    }
    QTextOption option;
    option.setWrapMode(_label._wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    _layout.setCacheEnabled(true);
    _layout.setText(text);
    _layout.setFont(fontOf(_label._family, _fontSize));
    _layout.setFormats(formats);
    _layout.setTextOption(option);
  }

  void breakLines(qreal width) {
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
      const Run& run = runAt(line.textStart());
      const qreal margins = run.marginLeft + run.marginRight;
      line.setLineWidth(width - margins + Tolerance);
      line.setPosition({0, _size.height()});
      _size = {std::max(_size.width(), line.naturalTextWidth() + margins), _size.height() + line.height()};
    }
    _layout.endLayout();
  }

  const Run& runAt(int position) const {
    static const Run plain;
    const auto found = std::ranges::find_if(_pieces, [&](const Piece& p) { return position < p.start + p.length; });
    return found == _pieces.end() ? plain : found->run;
  }

  QList<QGlyphRun> glyphsOf(const Piece& piece) const {
    return piece.sprite || piece.length == 0 ? QList<QGlyphRun>() : _layout.glyphRuns(piece.start, piece.length);
  }

  void drawOutline(QPainter& painter) const {
    // A little lower than the letters, which lifts them off the page.
    const QPointF drop(0, _label.outlineWidth() / 3);
    const QTransform toPixels = painter.transform();
    const QPen pen(_label._outline, _label.outlineWidth() * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.resetTransform();
    for (const Piece& piece : _pieces) {
      for (const QGlyphRun& run : glyphsOf(piece)) {
        const auto glyphs = run.glyphIndexes();
        const auto places = run.positions();
        for (int i = 0; i < glyphs.size(); ++i) {
          const Outline outline =
              outlineAt(run.rawFont(), glyphs[i], pen, toPixels.m11(), toPixels.map(places[i] + drop));
          painter.drawImage(outline.at, outline.image);
        }
      }
    }
    painter.setTransform(toPixels);
  }

  void drawSprite(QPainter& painter, const Piece& piece, qreal pixelScale) const {
    const QTextLine line = _layout.lineForTextPosition(piece.start);
    const QSizeF size = spriteSize(piece);
    const QRectF place({line.cursorToX(piece.start), line.y() + (line.height() - size.height()) / 2}, size);
    const Color tint = piece.run.isTinted ? fromQt(painter.pen().color()) : Color();
    painter.drawImage(place, rasterise(piece.sprite, (size * pixelScale).toSize(), tint));
  }

  const Label& _label;
  int _fontSize;
  std::vector<Piece> _pieces;
  QTextLayout _layout;
  QSizeF _size{0, 0};
};

Label::Label() : _size(looks().size) {
  _family = looks().font;
  _outline = looks().outline;
  connect(this, &Painted::paperChanged, this, [this] { followLooks(!isOnPaper() && outlineWidth() == 0); });
  // Whatever a frame measured and did not draw is let go with it, such as the texts of hidden panels, on the thread
  // that draws, which the items wait for.
  [[maybe_unused]] static const auto forgetting = connect(
      Stage::instance().canvas().window(), &QQuickWindow::afterRendering, Stage::instance().canvas().window(),
      [] {
        for (Label* label : std::exchange(measuredOnly(), {})) label->_measured.reset();
      },
      Qt::DirectConnection);
}

Label::~Label() { measuredOnly().removeAll(this); }

void Label::invalidate() {
  update();
  _isMeasured = false;
  _measured.reset();
  polish();
}

void Label::geometryChange(const QRectF& now, const QRectF& before) {
  Painted::geometryChange(now, before);
  if (_wraps && widthValid() && now.width() != before.width()) invalidate();
}

void Label::updatePolish() {
  if (std::exchange(_isMeasured, true)) return;
  guarded("measuring a text", [&] {
    const qreal wrapWidth = _wraps && widthValid() ? width() : -1;
    const LabelKey key{_family + QChar(0) + _text, {qreal(_size), qreal(_wraps), wrapWidth}};
    auto& cache = measuredLabels();
    if (const Measured* known = cache.find(key)) {
      repeat(known->remarks);
      return setImplicitSize(known->size.width(), known->size.height());
    }
    Measured measured;
    {
      const Remarks remarks;
      auto set = std::make_unique<Typeset>(*this, _text, _size, Unbounded);
      const QSizeF natural = set->size();
      const bool isWrapped = wrapWidth > 0 && natural.width() > wrapWidth;
      if (isWrapped) set = std::make_unique<Typeset>(*this, _text, _size, wrapWidth);
      measured.size = {std::ceil(natural.width()), std::ceil(set->size().height())};
      measured.remarks = remarks.lines;
      // Lines that are not wrapped are the lines it is drawn with, and so are those measured at the label's width:
      // wrapped at it, or each fitting it as it stands, as the short text of a wrapping label mostly does, which would
      // otherwise be shaped a second time to be drawn.
      if (!_wraps || wrapWidth > 0) {
        if (!_measured) measuredOnly().append(this);
        _measured = std::move(set);
        _measuredWidth = wrapWidth;
      }
    }
    setImplicitSize(measured.size.width(), measured.size.height());
    cache.insert(key, std::move(measured), 1);
  });
}

Painted::Placed Label::paint(qreal pixelScale) {
  if (_text.isEmpty()) return {};
  const LabelKey key{
      _family + QChar(0) + _text,
      {qreal(_size), qreal(minSize()), width(), height(), pixelScale, qreal(color().rgba()), qreal(_outline.rgba()),
       outlineWidth(), qreal(darkens()), qreal(_align), qreal(_wraps), qreal(_elides)}};
  auto& cache = drawnLabels();
  // Labels of other names share the picture, unless what its drawing said names the label: then each says it of itself.
  if (const Drawn* known = cache.object(key); known && (known->remarks.empty() || known->name == objectName())) {
    repeat(known->remarks);
    return {known->image, known->area};
  }
  // Far beyond the screen's edge, as the lower rows of a long list are, it is drawn once it comes near.
  if (waitsForSight()) return {};
  auto drawn = std::make_unique<Drawn>();
  {
    const Remarks remarks;
    std::tie(drawn->image, drawn->area) = typeset(pixelScale);
    drawn->remarks = remarks.lines;
    drawn->name = objectName();
  }
  ++drawnSoFar;
  const Placed placed{drawn->image, drawn->area};
  cache.insert(key, drawn.release(), placed.image.sizeInBytes());
  return placed;
}

std::pair<QImage, QRectF> Label::typeset(qreal pixelScale) {
  int size = _size;
  const int least = minSize();
  std::unique_ptr<Typeset> set = _measured && (!_wraps || _measuredWidth == width())
                                     ? std::move(_measured)
                                     : std::make_unique<Typeset>(*this, _text, size, width());
  _measured.reset();
  while (!set->fits() && size > least) {
    set = std::make_unique<Typeset>(*this, _text, size = std::max(least, size - 2), width());
  }
  if (!set->fits()) {
    const auto plain = ui::Markup::plain(_text.toStdString());
    if (!_elides) {
      Console::defect(fmt::format("The text \"{}\" of '{}' does not fit {}x{}", plain, objectName().toStdString(),
                                  width(), height()));
    }
    const QFontMetricsF metrics(fontOf(_family, size));
    const int lines = _wraps ? std::max(1, int(height() / metrics.height())) : 1;
    const QString cut = metrics.elidedText(toQt(plain), Qt::ElideRight, width() * (lines > 1 ? lines * 0.85 : 1));
    set = std::make_unique<Typeset>(*this, toQt(ui::Markup::escape(cut.toStdString())), size, width());
  }

  const qreal bleed = outlineWidth() * 1.5 + 2;
  const QRect area = (set->align() + QMarginsF(bleed, bleed, bleed, bleed)).toAlignedRect();
  QImage image = blankImage(area.size() * pixelScale);
  QImage standIn = paintingStandIn(image);
  QPainter painter(&standIn);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.scale(pixelScale, pixelScale);
  painter.translate(-area.topLeft());
  set->draw(painter, pixelScale);
  painter.end();
  return {image, area};
}

void Label::componentComplete() {
  Painted::componentComplete();
  // Its surface is looked up as its layout is made, as a binding on it would be, so that a move to another is told.
  if (!_color || !_darkens) isOnPaper();
}

void Label::setSize(int size) {
  const int least = minSize();
  if (std::exchange(_size, size) == size) return;
  invalidate();
  Q_EMIT sizeChanged();
  if (minSize() != least) Q_EMIT minSizeChanged();
}

int Label::minSize() const { return _minSize.value_or(std::min(_size, looks().leastSize)); }

void Label::setMinSize(int size) {
  const int was = minSize();
  _minSize = size;
  if (size == was) return;
  invalidate();
  Q_EMIT minSizeChanged();
}

QColor Label::color() const {
  if (_color) return *_color;
  return isPlainOnPaper() ? looks().ink : looks().cream;
}

void Label::setColor(const QColor& color) {
  const QColor was = this->color();
  _color = color;
  if (color == was) return;
  invalidate();
  Q_EMIT colorChanged();
}

bool Label::darkens() const { return _darkens.value_or(isPlainOnPaper()); }

void Label::setDarken(bool isDarkened) {
  const bool was = darkens();
  _darkens = isDarkened;
  if (isDarkened == was) return;
  invalidate();
  Q_EMIT darkenChanged();
}

qreal Label::outlineWidth() const { return _outlineWidth.value_or(_isOutlined ? looks().line : 0); }

void Label::setOutlineWidth(qreal width) {
  const bool wasPlainOnPaper = isPlainOnPaper();
  const qreal was = outlineWidth();
  _outlineWidth = width;
  if (width == was) return;
  invalidate();
  Q_EMIT outlineWidthChanged();
  followLooks(wasPlainOnPaper);
}

void Label::setOutlined(bool isOutlined) {
  if (isOutlined == _isOutlined) return;
  const bool wasPlainOnPaper = isPlainOnPaper();
  const qreal was = outlineWidth();
  _isOutlined = isOutlined;
  Q_EMIT outlinedChanged();
  if (outlineWidth() == was) return;
  invalidate();
  Q_EMIT outlineWidthChanged();
  followLooks(wasPlainOnPaper);
}

void Label::followLooks(bool wasPlainOnPaper) {
  if (isPlainOnPaper() == wasPlainOnPaper) return;
  const bool isColorFollowed = !_color && looks().ink != looks().cream;
  if (isColorFollowed || !_darkens) invalidate();
  if (isColorFollowed) Q_EMIT colorChanged();
  if (!_darkens) Q_EMIT darkenChanged();
}

// Translated here rather than by a binding of the layout, which would call into the script engine for every label made
// and leave garbage behind.
void Label::setKey(const QString& key) {
  if (key == _key) return;
  _key = key;
  Q_EMIT keyChanged();
  if (!_textsWatch && !key.isEmpty()) {
    _textsWatch = connect(&Host::instance(), &Host::textsChanged, this, &Label::translate);
  }
  translate();
}

void Label::setText(const QString& text) {
  _followsKey = false;
  show(text);
}

void Label::translate() {
  if (_followsKey) show(_key.isEmpty() ? QString() : Host::instance().text(_key));
}

void Label::show(const QString& text) {
  if (_text == text) return;
  _text = text;
  invalidate();
  Q_EMIT textChanged();
}

}  // namespace engine::qt
