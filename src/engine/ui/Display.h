#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Keyboard.h"
#include "engine/ui/Widgets.h"

/// The surface that layouts live on, with or without a window. It starts when the first layout is needed.
namespace ui::Display {

/// The parent of all layouts.
inline Node canvas() { return Node(Item::canvas()); }

/// Reads and compiles these layouts (names as `Node::instantiate` takes them) in the background, a few at a time, so
/// that making them later pays for their items alone. What fails to load is reported only where it is made.
void loadAhead(const std::vector<std::string>& layouts);
/// Whether a layout is read and compiled, so that making it costs no loading.
bool isLoaded(std::string_view layout);

/// How layouts turn a `key` into a text. Call it again when the texts have changed. Answers the one it replaces.
std::function<std::string(const std::string& key)> setTranslator(
    std::function<std::string(const std::string& key)> translate);
/// The sound that a tapped button asks for, by name.
engine::Signal<std::string_view>& onTapSound();

// Real input events, in design pixels. They are delivered before the call returns.
void press(engine::Vec2 point);
void move(engine::Vec2 point);
void release(engine::Vec2 point);
void tap(engine::Vec2 point);
/// Turns a mouse's wheel by whole notches: above 0 towards the user, which scrolls towards the end.
void wheel(engine::Vec2 point, int notches);
void type(std::string_view text);
void pressBackKey();
/// Down and up again, as a window would report it.
void pressKey(engine::Keyboard::Key key);

/// A point at which a tap reaches the widget; none when it is hidden, disabled or covered.
std::optional<engine::Vec2> tapPoint(const Node& node);
inline bool canTap(const Node& node) { return tapPoint(node).has_value(); }
/// For a node that stays alive out of sight for a while, such as the interface under the battery saver: lets go of
/// the pictures below it, which are drawn again once this is undone.
void letGoOfPictures(const Node& node, bool isLetGo);
/// Whether a press at the point lands on a layout rather than on the world behind them.
bool takesPointer(engine::Vec2 point);
/// Scrolls the views around it until it is in sight.
void reveal(const Node& node);

struct WidgetInfo {
  Node node;
  std::string path;  // the names from below `root`, fit for `Node::find`
  std::string text;  // without markup
  bool canTap = false;
};
/// The shown, named widgets below `root` that have a text or take taps.
std::vector<WidgetInfo> visibleWidgets(const Node& root);
/// Those of them that take taps, whether or not a tap would reach them. Much cheaper.
std::vector<Node> controls(const Node& root);

struct ShownText {
  engine::Rect area;    // where its letters stand, less what a clipping view hides
  std::string text;     // without markup
  bool isIcon = false;  // an icon, which an arrow keeps clear of where it can, but may cover
};
/// How opaque the node is drawn, with the opacity of everything around it.
float drawnOpacity(const Node& node);
/// Whether `inner` lies within `outer`, give or take half a pixel of rounding.
bool holds(const engine::Rect& outer, const engine::Rect& inner);
/// The part of the display that the node can be drawn in: the screen, less what clipping views around it cut off.
engine::Rect drawableArea(const Node& node);
/// The texts drawn below `root`, named or not; with `under`, only those drawn before it, which it may cover, and none
/// when it is not drawn at all. Cheap enough for every frame.
std::vector<ShownText> textsShown(const Node& root, const Node& under = {});
/// The texts and the icons (the pictures no bigger than an icon, each named "the icon " and its sprite) drawn below
/// `root` that `node` may cover or be hidden by: those drawn before it, and those drawn over it up to the first
/// backdrop over the whole display (a fill, or a picture that covers it), which belongs to a screen of its own over
/// it, with the opaque plates among them ("the plate over it"). None when `node` is not drawn at all.
std::vector<ShownText> marksAround(const Node& root, const Node& node);
/// Whether what is drawn over the node below `root` hides it at the point: an opaque plate there, or a backdrop over
/// the whole display, such as the dim under a sheet.
bool isHiddenAt(const Node& root, const Node& node, engine::Vec2 point);

/// The folder below `caches` for the compiled layouts of the folder `layouts`, held for as long as this lives. A
/// compiled layout is checked against its own file only, and one compiled against a piece of the kit that has changed
/// since fails to load, so the folder is named for what all the layouts say. Taking one removes the others, those of
/// earlier versions of the game, but not one that a program still running holds: two versions may run at once.
class LayoutCache {
 public:
  LayoutCache(const std::filesystem::path& layouts, const std::filesystem::path& caches);
  ~LayoutCache();
  LayoutCache(const LayoutCache&) = delete;
  LayoutCache& operator=(const LayoutCache&) = delete;

  const std::filesystem::path& folder() const { return _folder; }

 private:
  std::filesystem::path _folder;
  int _hold = -1;  // a file of the folder, open with a shared lock that tells the others that it is in use
};

/// Draws a frame into a PNG file. Drawing warns of each text that does not fit its place.
void screenshot(const std::filesystem::path& file);
/// Draws a frame and drops it.
void draw();
/// How many pictures have been made from their sprites since the start, by the world and the layouts alike.
/// Nothing in the game calls it: tests count what their drawing made.
int64_t picturesMade();
/// How many sprite documents have been read to be drawn since the start.
int64_t documentsRead();
/// How many times drawing has been handed over to the thread that paints tall pictures since the start. Nothing in the
/// game calls it: tests count what a frame costs.
int64_t paintingHandoffs();
/// What painting the world has cost since the start: the processor time of the threads that painted it, and the pixels
/// that its pictures and fills laid, each as often as laid; beside the pixels of the window, which a frame's world
/// covers but for what an opaque layout hides. Nothing in the game calls it: the benchmark of frames weighs them.
struct WorldPainting {
  double seconds = 0;
  int64_t pixelsLaid = 0;
  int64_t windowPixels = 0;
};
WorldPainting worldPainting();
/// How many backdrops have darkened, in their first frame, the frame drawn before rather than what lies under them.
int64_t framesDarkened();
/// How many copies of fonts the outlines of letters are read from now.
int fontCopiesKept();
/// How many pictures of texts have been laid out and drawn since the start, rather than taken from those drawn before.
/// Nothing in the game calls it: tests count what their drawing made.
int64_t textsDrawn();
/// Outlines of letters are kept in `file`, of at most `mostBytes`, from one run to the next, or in none where it is
/// empty, rather than among the caches. Tests keep none unless they say so: they count what their drawing strokes.
void keepOutlinesIn(const std::filesystem::path& file, int64_t mostBytes = 16 << 20);
/// The same of pictures that cost milliseconds to draw, such as portraits drawn from figures.
void keepPicturesIn(const std::filesystem::path& file, int64_t mostBytes = 32 << 20);
/// Off, plates are always drawn whole rather than drawn narrow and widened: for the test that both look the same.
void widenPlates(bool isWidened);
/// What the narrow pictures kept for widening plates of other widths take, in bytes, and the most they may take.
int64_t narrowPlateBytes();
int64_t narrowPlateBound();
/// Off, a picture that springs is laid pixel by pixel, as the renderer lays it: for the test that it looks the same.
void fillAlikeColumns(bool isFilled);
/// Off, the world keeps a picture whose rows are each of one colour whole, rather than its first column alone, which it
/// widens where it lays it: for the test that both look the same.
void keepColumns(bool isKept);
/// A frame rasterises a few milliseconds' worth of new pictures, as measured on the real clock. Given a cost, each new
/// picture costs `aPicture` and `aPixel` for each of its pixels instead, in seconds, with those made in the making of
/// it, on any machine; none goes back to the real clock. Nothing in the game calls it: tests count frames, whatever
/// the machine's speed or load.
void setRasterisingCost(double aPicture, double aPixel);
/// Lets go of every layout and picture that the display keeps for a later use, however lately it was used, and waits
/// for the layouts loading ahead, as though the program had just started; what shows stays. Nothing in the game calls
/// it: each test finds none of what the tests before it loaded.
void forgetWhatIsKept();
/// Draws a frame and answers one of its pixels. Nothing in the game calls it: tests look at what is drawn.
engine::Color pixelAt(engine::Vec2 point);
/// A pixel of the frame drawn last, without drawing: after `draw`, as the player saw it, without the pictures that were
/// still to be made. Nothing in the game calls it: tests look at what was shown.
engine::Color shownAt(engine::Vec2 point);

}  // namespace ui::Display
