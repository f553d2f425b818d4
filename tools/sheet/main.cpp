// Photographs art for those who draw it. See docs/art.md.
#include <regex>

#include <CLI/CLI.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Frame.h"
#include "engine/ui/Display.h"
#include "engine/world/Camera.h"
#include "engine/world/Catalog.h"
#include "engine/world/Prefab.h"
#include "engine/world/Renderers.h"

using namespace engine;

namespace {

constexpr double FrameTime = 1.0 / 60;
constexpr int PosesPerAnimation = 6;

struct Options {
  std::string output = "sheet.png";
  std::string subject;
  std::vector<std::string> keys;
  std::string filter = ".";
  std::string animation = "idle";
  std::string trigger;
  float time = 0;
  float zoom = 1;
};

/// A captioned picture: `fill` puts it on an object, and answers the box that it takes up, in units.
struct Cell {
  std::string caption;
  std::function<Rect(Object&)> fill;
};

// Puts the cells in rows from the top left, with the page's middle as the origin. Zero columns
// means that the number is worked out from the page's shape.
void layOut(const std::vector<Cell>& cells, int columns = 0) {
  Object::root()
      .createChild("backdrop")
      .add<SpriteRenderer>()
      .configure(Json::object({{"art", "bg/sky"}, {"sort", "background"}}));
  const Vec2 page = Application::DesignSize / PixelsPerUnit;
  const auto rowsAt = [&](int count) { return (countOf(cells) + count - 1) / count; };
  if (columns == 0) {
    // Takes the fewest columns whose rows of square cells fit the page's height. With 10 cells on
    // a page of 16 by 9, four columns need 3 rows of 4 units, which is 12 and too high; five need
    // 2 rows of 3.2, so five it is.
    for (columns = 1; rowsAt(columns) * page.x / columns > page.y;) ++columns;
  }
  // A room is at most 1.2 times as high as wide: 3.84 units in that example, though 4.5 would fit.
  // The max avoids a division by zero when there are no cells.
  const Vec2 room{page.x / columns, std::min(page.x / columns * 1.2f, page.y / std::max(1, rowsAt(columns)))};
  for (int i = 0; i < countOf(cells); ++i) {
    Object& cell = Object::root().createChild("cell");
    const int row = i / columns;
    // The cell's origin lies above the middle of its room, which leaves space for the caption
    // below.
    cell.position = {(i % columns + 0.5f) * room.x - page.x / 2, page.y / 2 - (row + 0.45f) * room.y};
    Object& picture = cell.createChild("picture");
    const Rect box = cells[i].fill(picture);
    // The smaller ratio keeps the proportions and fits the whole box into 80% of the room. The
    // picture thus ends at 0.85 of the room's height, above the caption at 0.92.
    const float zoom = 0.8f * std::min(room.x / box.width, room.y / box.height);
    picture.scale = {zoom, zoom};
    // The box is measured before scaling, so its centre is scaled too before it is moved onto the
    // cell's origin.
    picture.position = {-box.center().x * zoom, -box.center().y * zoom};
    Object& label = cell.createChild("caption");
    label.position.y = -0.47f * room.y;
    auto& caption = label.add<TextRenderer>();
    caption.configure(Json::object({{"text", cells[i].caption}, {"size", std::min(1.6f, room.x)}}));
  }
}

Cell poseCell(std::string caption, Ref<Figure> figure, const std::string& animation, float time) {
  // Captures by value, because layOut calls this after poseCell has returned.
  return {std::move(caption), [=](Object& picture) {
            auto& skeleton = picture.add<Skeleton>();
            skeleton.setFigure(figure);
            // A figure that lacks the animation still gets its cell, without a pose held.
            if (skeleton.hasAnimation(animation)) skeleton.hold(0, animation, time);
            return Rect{-skeleton.size().x / 2, 0, skeleton.size().x, skeleton.size().y};
          }};
}

// The pattern may match anywhere in a name, so the default filter "." keeps every name that isn't
// empty. A malformed pattern throws, which ends the drawing.
std::vector<std::string> matching(const std::vector<std::string>& names, const std::string& pattern) {
  return filtered(names,
                  [expression = std::regex(pattern)](const auto& name) { return std::regex_search(name, expression); });
}

void showFigures(const Options& options) {
  layOut(mapped(matching(Figure::catalog().keys(), options.keys.at(0)), [&](const std::string& key) {
    return poseCell(key, Figure::find(key), options.animation, options.time);
  }));
}

void showPoses(const Options& options) {
  const auto figure = Figure::find(options.keys.at(0));
  std::vector<Cell> cells;
  for (const auto& name : matching(keysOf(figure->animations), options.filter)) {
    for (int pose = 0; pose < PosesPerAnimation; ++pose) {
      // Dividing by one less than the number of poses puts the last one at the very end: a length
      // of 2 seconds gives 0, 0.4, 0.8, 1.2, 1.6 and 2.
      const float time = figure->animation(name)->length * pose / (PosesPerAnimation - 1);
      cells.push_back(poseCell(pose == 0 ? name : fmt::format("{:.2f}", time), figure, name, time));
    }
  }
  // With as many columns as poses, each animation fills one row, headed by its name.
  layOut(cells, PosesPerAnimation);
}

void showSprites(const Options& options) {
  std::vector<std::string> keys;
  for (const auto& atlas : options.keys) {
    // For these two, the names come from the figures' catalog instead of the atlas.
    const bool showsFigures = atlas == "portrait" || atlas == "figure";
    for (const auto& name :
         matching(showsFigures ? Figure::catalog().keys() : Sprite::namesIn(atlas), options.filter)) {
      keys.push_back(atlas + "/" + name);
    }
  }
  layOut(mapped(keys, [](const std::string& key) {
    const Sprite sprite = artOf(key);
    return Cell{std::string(sprite.name()), [sprite](Object& picture) {
                  const Vec2 size = (picture.add<SpriteRenderer>().sprite = sprite).size() / PixelsPerUnit;
                  const Vec2 pivot = pivotOf(sprite) / PixelsPerUnit;
                  // The box is relative to the pivot, whose y counts down from the top edge: a
                  // sprite 2 units high with its pivot at 0.5 reaches from -1.5 to 0.5.
                  return Rect{-pivot.x, pivot.y - size.y, size.x, size.y};
                }};
  }));
}

/// Each key is "key" or "key@x,y".
void showPrefabs(const Options& options) {
  for (const auto& placed : options.keys) {
    const auto at = placed.find('@');
    // Without an "@", the end is npos and substr takes the whole text as the key.
    Object& copy = Prefab::find(placed.substr(0, at))->instantiate();
    if (at != placed.npos) copy.position = vec3Of(Json::parse("[" + placed.substr(at + 1) + "]"));
    // Triggers are set before the first step, so that the frames below already play them.
    for (auto* animator : copy.getAllInChildren<Animator>()) animator->setTrigger(options.trigger);
  }
  // Runs at least one frame, even at the default time of 0.
  for (double time = 0; time <= options.time; time += FrameTime) Frame::step(FrameTime);
}

}  // namespace

int main(int argc, char** argv) {
  // The keys double as the list of subjects that the command line accepts.
  const std::map<std::string, void (*)(const Options&)> subjects{
      {"figures", showFigures}, {"poses", showPoses}, {"sprites", showSprites}, {"prefabs", showPrefabs}};
  Options options;
  CLI::App app("Draws figures, poses, sprites or prefabs into a PNG file.");
  app.add_option("subject", options.subject)->required()->check(CLI::IsMember(keysOf(subjects)));
  app.add_option("keys", options.keys, "A pattern of figures, one figure, atlases, or prefabs (key or key@x,y)")
      ->required();
  app.add_option("-o,--output", options.output);
  app.add_option("-f,--filter", options.filter, "A pattern of the animations or sprites to show");
  app.add_option("-a,--animation", options.animation, "What the figures play");
  app.add_option("-t,--time", options.time, "Seconds into the animation, or that the prefabs run");
  app.add_option("-z,--zoom", options.zoom);
  app.add_option("--trigger", options.trigger, "Set on the prefabs' animators");
  CLI11_PARSE(app, argc, argv);

  const bool isDrawn = guarded("drawing", [&] {
    subjects.at(options.subject)(options);
    // Asked only after the subject is built, since a prefab may bring a camera of its own. That
    // one is left as it is, and the zoom option has no effect on it.
    if (!Camera::isAnyLive()) {
      auto& camera = Object::root().createChild("camera").add<Camera>();
      camera.layers = {Layers::id("Default")};
      // A smaller view makes things look larger: a zoom of 2 halves the size.
      camera.size /= options.zoom;
    }
    ui::Display::screenshot(options.output);
  });
  return isDrawn ? 0 : 1;
}
