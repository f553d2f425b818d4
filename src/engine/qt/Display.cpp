#include "engine/ui/Display.h"

#include <QGuiApplication>
#include <QWheelEvent>
#include <array>
#include <charconv>
#include <fstream>
#include <map>
#include <ranges>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Text.h"
#include "engine/core/Clock.h"
#include "engine/qt/Backdrop.h"
#include "engine/qt/Convert.h"
#include "engine/qt/Host.h"
#include "engine/qt/Keys.h"
#include "engine/qt/Label.h"
#include "engine/qt/LayoutItem.h"
#include "engine/qt/OutlineFile.h"
#include "engine/qt/Painted.h"
#include "engine/qt/PainterCanvas.h"
#include "engine/qt/Raster.h"
#include "engine/qt/Stage.h"
#include "engine/ui/Markup.h"

namespace ui::Display {
namespace {

using namespace engine::qt;
using engine::Vec2;

void sendPointer(QEvent::Type type, Vec2 point, Qt::MouseButton button, Qt::MouseButtons held) {
  auto& stage = Stage::instance();
  stage.settle();
  const QPointF place = stage.canvas().mapToScene(toQt(point));
  QMouseEvent event(type, place, place, place, button, held, Qt::NoModifier);
  event.setTimestamp(quint64(engine::Clock::unscaledTime() * 1000) + 1);
  QCoreApplication::sendEvent(&stage.window(), &event);
}

void sendKey(int key, const QString& text) {
  LayoutItem::writeLater();
  for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&Stage::instance().window(), &event);
  }
}

bool takesTaps(const Item& item) { return item.has("down") || item.has("placeholder"); }

void collect(const Node& parent, const std::string& prefix, std::vector<WidgetInfo>& found) {
  std::map<std::string, int> seen;
  for (const Node& node : parent.children()) {
    const auto& name = node.object().name;
    if (!quickItemOf(node.item()).isVisible()) continue;
    const int twins = seen[name]++;
    if (node.alpha() == 0 && !node.isInteractable()) continue;
    const auto path = prefix + (twins ? fmt::format("{}[{}]", name, twins) : name);
    const auto text = node.item().has("text") ? Markup::plain(node.string("text")) : "";
    if (takesTaps(node.item()) || !text.empty()) found.push_back({node, path, text, canTap(node)});
    collect(node, path + "/", found);
  }
}

void collectControls(const Node& parent, std::vector<Node>& found) {
  for (const Node& node : parent.children()) {
    if (!quickItemOf(node.item()).isVisible()) continue;
    if (takesTaps(node.item())) found.push_back(node);
    collectControls(node, found);
  }
}

/// A text that shrinks to fit, or is aligned within a wider place, takes only part of it.
QRectF lettersOf(const Label& label) {
  const qreal width = std::min(label.implicitWidth(), label.width());
  const qreal height = std::min(label.implicitHeight(), label.height());
  const int align = label.property("align").toInt();
  const auto start = [](int flags, int first, int last, qreal room) {
    return flags & first ? 0 : flags & last ? room : room / 2;
  };
  return {start(align, Qt::AlignLeft, Qt::AlignRight, label.width() - width),
          start(align, Qt::AlignTop, Qt::AlignBottom, label.height() - height), width, height};
}

/// The longest side of a picture that reads as an icon, such as a tab's or a currency's, rather than as a backdrop or a
/// portrait.
constexpr qreal IconSide = 128;

struct TextSearch {
  const QQuickItem* under = nullptr;  // the search ends there
  // Left out, with what is drawn over it up to the first backdrop, opaque plates among it: what a backdrop covers lies
  // behind a screen of its own, which the player reads over it.
  const QQuickItem* around = nullptr;
  bool withIcons = false;
  /// Only whether what is drawn over `around` hides it is asked: what is drawn before it, but for what holds it, is
  /// passed over, and so are the texts. The interface is walked for that in every frame that a toast is up.
  bool isOverOnly = false;
  bool isUnderReached = false;    // `under` or `around`
  bool isBehindBackdrop = false;  // `around`, which a backdrop drawn over it ends the search at
  bool isDone = false;
  std::vector<ShownText> found;
};

/// How opaque the item is drawn, with the opacity of everything around it.
qreal drawnOpacity(const QQuickItem& item) {
  qreal opacity = 1;
  for (const QQuickItem* around = &item; around; around = around->parentItem()) opacity *= around->opacity();
  return opacity;
}

/// Where nothing drawn before the item shows: the whole box of an opaque fill, such as a page's or a popup's frame.
QRectF hiddenBy(const QQuickItem& item) {
  const bool isFill =
      item.inherits("QQuickRectangle") || qobject_cast<const Plate*>(&item) || qobject_cast<const Backdrop*>(&item);
  if (!isFill || item.property("color").value<QColor>().alphaF() < 1 || drawnOpacity(item) < 1) return {};
  return Stage::instance().canvas().mapRectFromItem(&item, item.boundingRect());
}

/// A backdrop over the whole canvas: a fill, dim or opaque, or a picture. One that lets most of the light through, as a
/// curtain does in the first and last moments of its fade, hides nothing yet.
bool coversCanvas(const QQuickItem& item) {
  constexpr qreal LeastCover = 0.35;
  const bool isFill =
      (item.inherits("QQuickRectangle") || qobject_cast<const Plate*>(&item) || qobject_cast<const Backdrop*>(&item)) &&
      item.property("color").value<QColor>().alphaF() * drawnOpacity(item) >= LeastCover;
  // A picture that fills the screen, such as the sky behind a full-screen popup.
  const bool isScenery = qobject_cast<const Picture*>(&item) && item.property("fit").toInt() == Picture::Cover &&
                         drawnOpacity(item) >= LeastCover;
  const QQuickItem& canvas = Stage::instance().canvas();
  return (isFill || isScenery) && canvas.mapRectFromItem(&item, item.boundingRect()).contains(canvas.boundingRect());
}

/// In the order they are drawn.
void collectTexts(const QQuickItem& parent, const QRectF& clip, TextSearch& search) {
  const QQuickItem& canvas = Stage::instance().canvas();
  const auto children = parent.childItems();
  std::vector<QQuickItem*> items(children.begin(), children.end());
  if (std::ranges::any_of(items, [](const QQuickItem* item) { return item->z() != 0; })) sortBy(items, &QQuickItem::z);
  for (const QQuickItem* item : items) {
    if (item == search.under) search.isUnderReached = search.isDone = true;
    if (search.isDone) return;
    if (item == search.around) {
      search.isUnderReached = true;
      continue;
    }
    if (search.isOverOnly && !search.isUnderReached && !item->isAncestorOf(search.around)) continue;
    if (!item->isVisible() || item->opacity() <= 0) continue;
    if (search.around && search.isUnderReached && coversCanvas(*item)) {
      search.isBehindBackdrop = search.isDone = true;
      return;
    }
    if (const QRectF hidden = hiddenBy(*item) & clip; !hidden.isEmpty()) {
      // Half a pixel of room for the rounding of the texts' places.
      const QRectF room = hidden.adjusted(-0.5, -0.5, 0.5, 0.5);
      std::erase_if(search.found, [&](const ShownText& text) {
        return room.contains(QRectF(text.area.x, text.area.y, text.area.width, text.area.height));
      });
      // One drawn over `around` hides it where they meet, as the menu's bar hides what a tab's sheet holds under it.
      if (search.around && search.isUnderReached) {
        search.found.push_back({{float(hidden.x()), float(hidden.y()), float(hidden.width()), float(hidden.height())},
                                "the plate over it"});
      }
    }
    const auto note = [&](const QRectF& drawn, std::string what, bool isIcon) {
      if (const QRectF area = canvas.mapRectFromItem(item, drawn) & clip; !area.isEmpty()) {
        search.found.push_back(
            {{float(area.x()), float(area.y()), float(area.width()), float(area.height())}, std::move(what), isIcon});
      }
    };
    if (const auto* label = qobject_cast<const Label*>(item); label && !search.isOverOnly && !label->text().isEmpty()) {
      note(lettersOf(*label), Markup::plain(label->text().toStdString()), false);
    }
    if (const auto* picture = qobject_cast<const Picture*>(item); picture && search.withIcons) {
      const QString name = picture->property("sprite").toString();
      const QSizeF drawn = canvas.mapRectFromItem(item, item->boundingRect()).size();
      if (!name.isEmpty() && std::max(drawn.width(), drawn.height()) <= IconSide) {
        note(item->boundingRect(), fmt::format("the icon {}", name.toStdString()), true);
      }
    }
    const QRectF inner = item->clip() ? clip & canvas.mapRectFromItem(item, item->boundingRect()) : clip;
    if (!inner.isEmpty() || search.under || (search.around && !search.isUnderReached))
      collectTexts(*item, inner, search);
  }
}

}  // namespace

std::function<std::string(const std::string&)> setTranslator(std::function<std::string(const std::string&)> translate) {
  return Host::instance().setTranslator(std::move(translate));
}

engine::Signal<std::string_view>& onTapSound() { return Host::instance().tapSound; }

void press(Vec2 point) { sendPointer(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton); }
void move(Vec2 point) { sendPointer(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton); }
void release(Vec2 point) { sendPointer(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton); }

void tap(Vec2 point) {
  press(point);
  release(point);
}

void wheel(Vec2 point, int notches) {
  auto& stage = Stage::instance();
  stage.settle();
  const QPointF place = stage.canvas().mapToScene(toQt(point));
  constexpr int eighthsOfADegreeInANotch = 120;
  const QPoint turn(0, -notches * eighthsOfADegreeInANotch);
  QWheelEvent event(place, place, {}, turn, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  event.setTimestamp(quint64(engine::Clock::unscaledTime() * 1000) + 1);
  QCoreApplication::sendEvent(&stage.window(), &event);
}

void type(std::string_view text) { sendKey(Qt::Key_unknown, toQt(text)); }

void pressBackKey() { sendKey(Qt::Key_Escape, {}); }

void pressKey(engine::Keyboard::Key key) { sendKey(toQtKey(key), {}); }

std::optional<Vec2> tapPoint(const Node& node) {
  const QQuickItem& item = quickItemOf(node.item());
  if (!item.isVisible()) return {};
  const auto area = node.bounds();
  // The centre, or else near a corner: a backdrop is covered in the middle, and a card may hold buttons.
  for (const Vec2 share : {Vec2{0.5, 0.5}, {0.04, 0.04}, {0.96, 0.96}, {0.96, 0.04}, {0.04, 0.96}}) {
    const Vec2 point{area.x + area.width * share.x, area.y + area.height * share.y};
    const QQuickItem* hit = Stage::instance().pick(toQt(point));
    while (hit && hit != &item && !(LayoutItem::of(hit) && takesTaps(node.item()))) hit = hit->parentItem();
    if (hit == &item) return point;
  }
  return {};
}

void letGoOfPictures(const Node& node, bool isLetGo) {
  Painted::letGoOfPicturesBelow(quickItemOf(node.item()), isLetGo);
}

bool takesPointer(Vec2 point) { return Stage::instance().pick(toQt(point)) != nullptr; }

void reveal(const Node& node) {
  for (auto* above = node.object().parent(); above; above = above->parent()) {
    const Node parent(*above);
    if (!parent || !parent.item().has("offset")) continue;
    const ScrollView view(parent);
    if (view.bounds().contains(node.bounds().center())) continue;
    const Vec2 away = node.bounds().center() - view.bounds().center();
    view.setOffset(view.offset() + (view.isHorizontal() ? away.x : away.y));
  }
}

std::vector<WidgetInfo> visibleWidgets(const Node& root) {
  std::vector<WidgetInfo> found;
  Stage::instance().settle();
  collect(root, "", found);
  return found;
}

std::vector<Node> controls(const Node& root) {
  std::vector<Node> found;
  Stage::instance().settle();
  collectControls(root, found);
  return found;
}

float drawnOpacity(const Node& node) { return float(drawnOpacity(quickItemOf(node.item()))); }

bool holds(const engine::Rect& outer, const engine::Rect& inner) {
  constexpr float Slack = 0.5f;
  return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
         inner.x + inner.width <= outer.x + outer.width + Slack &&
         inner.y + inner.height <= outer.y + outer.height + Slack;
}

engine::Rect drawableArea(const Node& node) {
  Stage::instance().settle();
  const QQuickItem& canvas = Stage::instance().canvas();
  QRectF area = canvas.boundingRect();
  for (const QQuickItem* above = quickItemOf(node.item()).parentItem(); above; above = above->parentItem()) {
    if (above->clip()) area &= canvas.mapRectFromItem(above, above->boundingRect());
  }
  return {float(area.x()), float(area.y()), float(area.width()), float(area.height())};
}

namespace {

std::vector<ShownText> shownIn(const Node& root, TextSearch& search) {
  Stage::instance().settle();
  const QQuickItem& item = quickItemOf(root.item());
  if (!item.isVisible()) return {};
  collectTexts(item, Stage::instance().canvas().boundingRect(), search);
  // Not reached: something around it is out of sight, as the interface is under a cut scene, and it covers nothing.
  if ((search.under || search.around) && !search.isUnderReached) return {};
  return std::move(search.found);
}

}  // namespace

std::vector<ShownText> textsShown(const Node& root, const Node& under) {
  TextSearch search{.under = under ? &quickItemOf(under.item()) : nullptr};
  return shownIn(root, search);
}

std::vector<ShownText> marksAround(const Node& root, const Node& node) {
  TextSearch search{.around = &quickItemOf(node.item()), .withIcons = true};
  return shownIn(root, search);
}

bool isHiddenAt(const Node& root, const Node& node, Vec2 point) {
  TextSearch search{.around = &quickItemOf(node.item()), .isOverOnly = true};
  const auto marks = shownIn(root, search);
  return search.isBehindBackdrop || std::ranges::any_of(marks, [&](const ShownText& mark) {
           return mark.text == "the plate over it" && mark.area.contains(point);
         });
}

void draw() { Stage::instance().render(); }

int64_t picturesMade() { return engine::qt::rastersMade(); }

int64_t documentsRead() { return engine::qt::documentsRead(); }

int64_t paintingHandoffs() { return engine::qt::paintingHandoffs(); }

int64_t framesDarkened() { return engine::qt::Backdrop::framesDarkened(); }

WorldPainting worldPainting() {
  const auto [seconds, pixelsLaid] = engine::qt::worldCost();
  const QQuickWindow& window = Stage::instance().window();
  const QSize pixels = window.size() * window.effectiveDevicePixelRatio();
  return {seconds, pixelsLaid, qint64(pixels.width()) * pixels.height()};
}

int fontCopiesKept() { return engine::qt::fontCopiesKept(); }

int64_t textsDrawn() { return engine::qt::textsDrawn(); }

void keepOutlinesIn(const std::filesystem::path& file, int64_t mostBytes) {
  engine::qt::OutlineFile::keepIn(file, mostBytes);
}

void keepPicturesIn(const std::filesystem::path& file, int64_t mostBytes) {
  engine::qt::OutlineFile::keepIn(file, mostBytes, engine::qt::OutlineFile::Kind::Pictures);
}

void widenPlates(bool isWidened) { engine::qt::widenPlates(isWidened); }

int64_t narrowPlateBytes() { return engine::qt::narrowPlateBytes(); }

int64_t narrowPlateBound() { return engine::qt::narrowPlateBound(); }

void fillAlikeColumns(bool isFilled) { engine::qt::fillAlikeColumns(isFilled); }

void keepColumns(bool isKept) { engine::qt::keepColumns(isKept); }

void setRasterisingCost(double aPicture, double aPixel) { engine::qt::setRasterisingCost(aPicture, aPixel); }

void forgetWhatIsKept() {
  // The display is made by whichever test first needs it, and a test that forks must do so before Qt's threads start.
  if (!Stage::isMade()) return;
  Stage::instance().forgetLayouts();
  engine::qt::forgetPictures();
}

namespace {

/// Those of the layout caches: a program holds the file of its folder with a shared lock for as long as it runs, and
/// the programs that start take turns at the file of the caches, each choosing its folder and removing the free ones
/// alone.
constexpr auto HeldFile = "held";
constexpr auto ChoosingFile = "choosing";
/// What each layout file said when it was last read, by its name, size and time of writing, for the layouts of one
/// folder: every start reads them all to name the folder of their compiled copies, and reading them took five
/// milliseconds of it, where looking at their sizes and times takes one.
constexpr auto DigestsFile = "digests";

int openFile(const std::filesystem::path& file, int flags) { return ::open(file.c_str(), flags | O_CLOEXEC, 0644); }

/// Whether a running program holds the layout cache `folder`. A folder made before folders were held has no such file,
/// and is free. While the caller chooses, no other program can begin to hold one.
bool isHeld(const std::filesystem::path& folder) {
  const int held = openFile(folder / HeldFile, O_RDONLY);
  if (held < 0) return false;
  const bool isFree = flock(held, LOCK_EX | LOCK_NB) == 0;
  ::close(held);
  return !isFree;
}

/// Leaves `text` empty for a file that cannot be read.
void readWhole(const std::filesystem::path& file, std::string& text) {
  text.clear();
  const int input = openFile(file, O_RDONLY);
  if (input < 0) return;
  struct stat status{};
  if (fstat(input, &status) == 0) text.resize(static_cast<size_t>(status.st_size));
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t count = ::read(input, text.data() + done, text.size() - done);
    if (count <= 0) break;
    done += static_cast<size_t>(count);
  }
  text.resize(done);
  ::close(input);
}

/// When a file was last written, to the nanosecond.
int64_t writtenAt(const struct stat& status) {
  return int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

/// A digest of what all the layouts below `layouts` say and of their names, by what the files say rather than where
/// they are and when they were written, so that copies of one version share a folder. A file is read only when the
/// digests that `digests` keeps of the layouts of that folder do not vouch for it: where its size or time of writing
/// changed since, or it was written less than a few seconds before they were, when it may have changed since within
/// the same tick of the file system's clock at the same size. Those that had to be read are written back.
size_t fingerprintOf(const std::filesystem::path& layouts, const std::filesystem::path& digests) {
  namespace fs = std::filesystem;
  constexpr int64_t UnsureNanoseconds = 2'000'000'000;
  struct Known {
    int64_t size = 0;
    int64_t written = 0;
    size_t digest = 0;
  };
  std::map<std::string, Known, std::less<>> known;
  std::string kept;
  readWhole(digests, kept);
  struct stat keptStatus{};
  const std::string root = layouts.string();
  if (kept.starts_with(root + '\n') && ::stat(digests.c_str(), &keptStatus) == 0) {
    const int64_t sureBefore = writtenAt(keptStatus) - UnsureNanoseconds;
    const auto read = [](std::string_view field, auto& number) {
      const auto [end, failure] = std::from_chars(field.data(), field.data() + field.size(), number);
      return failure == std::errc() && end == field.data() + field.size();
    };
    for (const auto line : std::views::split(std::string_view(kept).substr(root.size() + 1), '\n')) {
      std::array<std::string_view, 4> fields;
      size_t count = 0;
      for (const auto field : std::views::split(std::string_view(line.begin(), line.end()), '\t')) {
        if (count < fields.size()) fields[count] = std::string_view(field.begin(), field.end());
        ++count;
      }
      Known one;
      if (count == fields.size() && read(fields[1], one.size) && read(fields[2], one.written) &&
          read(fields[3], one.digest) && one.written < sureBefore)
        known.emplace(fields[0], one);
    }
  }

  // By their names below the folder, in the order of their paths, where a folder's name comes before those that it
  // begins.
  std::error_code error;
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(layouts, error)) {
    if (entry.path().extension() == ".qml") names.push_back(entry.path().lexically_relative(layouts).string());
  }
  const auto inPathOrder = [](unsigned char c) { return c == '/' ? 0 : int(c) + 1; };
  std::ranges::sort(names, [&](const std::string& a, const std::string& b) {
    return std::ranges::lexicographical_compare(a, b, {}, inPathOrder, inPathOrder);
  });
  size_t fingerprint = 0;
  const auto mix = [&fingerprint](size_t value) { fingerprint = (fingerprint ^ value) * 1099511628211ULL; };
  std::string text;
  std::vector<std::pair<const std::string*, Known>> seen;
  seen.reserve(names.size());
  bool isAnyRead = false;
  for (const auto& name : names) {
    const fs::path file = layouts / name;
    struct stat status{};
    if (::stat(file.c_str(), &status) != 0) status = {};
    Known now{status.st_size, writtenAt(status), 0};
    const auto found = known.find(name);
    if (found != known.end() && found->second.size == now.size && found->second.written == now.written) {
      now.digest = found->second.digest;
    } else {
      readWhole(file, text);
      now.digest = std::hash<std::string>()(text);
      isAnyRead = true;
    }
    mix(std::hash<std::string>()(name));
    mix(now.digest);
    seen.emplace_back(&name, now);
  }
  if (isAnyRead || known.size() != names.size()) {
    std::string digestsNow = root + '\n';
    for (const auto& [name, one] : seen)
      digestsNow += fmt::format("{}\t{}\t{}\t{}\n", *name, one.size, one.written, one.digest);
    // Whole or not at all, since the next start trusts it.
    const fs::path writing = digests.string() + ".new";
    std::ofstream out(writing, std::ios::binary | std::ios::trunc);
    out << digestsNow;
    out.close();
    if (out) fs::rename(writing, digests, error);
  }
  return fingerprint;
}

}  // namespace

LayoutCache::LayoutCache(const std::filesystem::path& layouts, const std::filesystem::path& caches) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(caches, error);
  const int choosing = openFile(caches / ChoosingFile, O_RDWR | O_CREAT);
  if (choosing >= 0) flock(choosing, LOCK_EX);
  const size_t fingerprint = fingerprintOf(layouts, caches / DigestsFile);
  _folder = caches / fmt::format("{:x}", fingerprint);
  fs::create_directories(_folder, error);
  _hold = openFile(_folder / HeldFile, O_RDWR | O_CREAT);
  if (_hold >= 0) flock(_hold, LOCK_SH);
  std::vector<fs::path> others;
  for (const auto& entry : fs::directory_iterator(caches, error)) {
    const auto name = entry.path().filename();
    if (entry.path() != _folder && name != ChoosingFile && name != DigestsFile) others.push_back(entry.path());
  }
  for (const auto& other : others) {
    if (!isHeld(other)) fs::remove_all(other, error);
  }
  if (choosing >= 0) ::close(choosing);
}

LayoutCache::~LayoutCache() {
  if (_hold >= 0) ::close(_hold);
}

void loadAhead(const std::vector<std::string>& layouts) { Stage::instance().loadAhead(layouts); }

bool isLoaded(std::string_view layout) { return Stage::instance().isLoaded(layout); }

namespace {

/// With every picture in place.
const QImage& renderWhole() {
  limitRasterising(false);
  const QImage& frame = Stage::instance().render();
  limitRasterising(true);
  return frame;
}

}  // namespace

engine::Color shownAt(Vec2 point) {
  const QImage& frame = Stage::instance().lastFrame();
  if (frame.isNull()) throw Error("No frame has been drawn yet");
  return fromQt(frame.pixelColor(Stage::instance().canvas().mapToScene(toQt(point)).toPoint()));
}

void screenshot(const std::filesystem::path& file) {
  if (!renderWhole().save(toQt(file.string()), "PNG", 85)) throw Error("Cannot write {}", file.string());
}

engine::Color pixelAt(Vec2 point) {
  return fromQt(renderWhole().pixelColor(Stage::instance().canvas().mapToScene(toQt(point)).toPoint()));
}

}  // namespace ui::Display
