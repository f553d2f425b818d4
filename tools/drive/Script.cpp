/*
 * Turns lines of text into calls on a Driver, and photographs screens for a gallery. Arguments
 * cuts a line into words, runLine() looks the first one up in the table of commands and runs the
 * function found there, and a command that cannot go on throws Error. playScript() and
 * writeGallery() put their steps through Run::attempt(), which prints the problems the driver
 * gathered and remembers that there were some. The help text is made from the same table, so a new
 * entry there is both playable and listed. After a quit, playScript() leaves the rest of the
 * script to the relay, if it has one.
 */
#include "drive/Script.h"

#include <cstdio>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Text.h"
#include "control/ui/UIManager.h"
#include "control/ui/UIMeta.h"
#include "drive/Driver.h"
#include "drive/Newcomer.h"

namespace drive {
namespace {

/// What follows a command's name.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : _rest(text::trim(line)) {}

  bool empty() const { return _rest.empty(); }
  // Empties what is left as it is taken, so that empty() holds afterwards.
  std::string rest() { return std::string(std::exchange(_rest, {})); }
  double number() { return text::toDouble(word()); }

  std::string word() {
    if (empty()) throw Error("an argument is missing");
    const auto first = _rest.substr(0, _rest.find(' '));
    // Trimmed again, so that several spaces between two words count as one and empty() is true
    // once only spaces are left.
    _rest = text::trim(_rest.substr(first.size()));
    return std::string(first);
  }

 private:
  // A view into the caller's line, which has to outlive this object.
  std::string_view _rest;
};

void hold(Driver& driver, Arguments& args) {
  // Taken in a statement of its own, because C++ does not fix the order in which the arguments of
  // one call are evaluated.
  const auto widget = args.word();
  driver.hold(widget, args.number());
}

void expect(Driver& driver, Arguments& args) {
  const auto screen = screenNamed(args.word());
  // empty() is asked after the screen's name has been taken, so it tells whether the seconds were
  // given.
  driver.expect(screen, args.empty() ? Driver::Patience : args.number());
}

void expectText(Driver& driver, Arguments& args) {
  const auto widget = args.word();
  // Takes the whole remainder, so the expected text may contain spaces.
  driver.expectText(widget, args.rest());
}

void fail(Driver& driver, Arguments& args) {
  const auto path = args.word();
  driver.network().fail(path, text::toInt(args.word()));
}

void delay(Driver& driver, Arguments& args) {
  const auto path = args.word();
  driver.network().delay(path, args.number());
}

void printRequests(Driver& driver, Arguments&) {
  // Fields whose values are printed as "...", so the output shows that they were sent but not what
  // they held.
  constexpr std::string_view secrets[] = {"login_token", "client_key",    "device_uid",
                                          "network_uid", "network_token", "receipt"};
  for (const auto& [path, fields, status, lostChange] : driver.network().exchanges) {
    fmt::print("{} {}", status, path);
    for (const auto& [name, value] : fields) fmt::print(" {}={}", name, contains(secrets, name) ? "..." : value);
    // What the server did for a request whose reply was lost.
    for (const auto& [currency, amount] : lostChange) fmt::print(" [{} {:+}]", enumName(currency), amount);
    fmt::print("\n");
  }
}

/// A number of seconds, or of minutes, hours or days with "m", "h" or "d" after it: "90", "30m", "4.5d".
double duration(const std::string& word) {
  // Factors to seconds: "30m" gives 30 * 60 = 1800 and "4.5d" gives 4.5 * 86400 = 388800.
  constexpr std::pair<char, double> units[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  // back() needs at least one character, so an empty word goes straight to the case without a
  // unit.
  const auto* unit =
      word.empty() ? std::end(units) : std::ranges::find(units, word.back(), &std::pair<char, double>::first);
  if (unit == std::end(units)) return text::toDouble(word);
  return text::toDouble(std::string_view(word).substr(0, word.size() - 1)) * unit->second;
}

void passTime(Driver& driver, Arguments& args) { driver.passTime(duration(args.word())); }

void battle(Driver& driver, Arguments& args) {
  const auto mode = parseEnum<GameMode>(args.word());
  // Thrown before the driver is asked for anything, so a wrong name starts no battle.
  if (!mode) throw Error("there is no such battle mode");
  driver.battle(*mode);
}

void pressKey(Driver& driver, Arguments& args) {
  const auto name = args.word();
  const auto key = engine::Keyboard::keyNamed(name);
  if (!key) throw Error("there is no key \"{}\"", name);
  driver.key(*key);
}

/// Fails when a goal of the guide keeps the player waiting longer than the limit, to the end of the play.
void playAsNewcomer(Driver& driver, Arguments& args) {
  constexpr double Minute = 60;
  // The script speaks in minutes, while the length, the limit and the times of the goals are in
  // seconds. "newcomer 30 eager 5 3" gives a length of 1800, a limit of 300 and at least 3 goals.
  const double length = args.number() * Minute;
  const auto kind = args.empty() ? Newcomer::Kind::Eager : parseEnum<Newcomer::Kind>(args.word(), true);
  if (!kind) throw Error("there is no such newcomer");
  // Optional words go by position, so a limit can only follow a kind, and a number of goals only a
  // limit. Without a limit the whole length is allowed.
  const double limit = args.empty() ? length : args.number() * Minute;
  const int fewestGoals = args.empty() ? 0 : text::toInt(args.word());
  Newcomer newcomer(driver, *kind);
  newcomer.embark();
  newcomer.playFor(length);
  // The diary and the goals are printed before the checks below, so that a play that fails them
  // can still be followed.
  for (const auto& entry : newcomer.diary()) fmt::print("{}\n", Newcomer::describe(entry));
  for (const auto& goal : newcomer.goals())
    fmt::print("{:5.1f} min  goal {} {}\n", goal.time / Minute, goal.id, goal.objective);
  // A wait of exactly the limit still passes.
  if (const auto longest = newcomer.longestWait(); longest.seconds > limit) {
    throw Error("the guide kept the player waiting {:.1f} minutes for goal {}", longest.seconds / Minute, longest.goal);
  }
  if (const auto goals = countOf(newcomer.goals()); goals < fewestGoals) {
    throw Error("the player met {} goals of the guide, not {}", goals, fewestGoals);
  }
}

struct Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view purpose;
  // A plain function pointer, so a lambda in the table cannot capture anything; all it needs comes
  // in through the two parameters.
  void (*run)(Driver&, Arguments&);
};

// Listed in the help in this order. Names have to differ, since the lookup stops at the first
// match.
const Command commands[] = {
    {"start", "", "from the launch to the running stage", [](Driver& d, Arguments&) { d.start(); }},
    {"launch", "", "only start the client", [](Driver& d, Arguments&) { d.launch(); }},
    {"login", "", "from the launch into the game scene", [](Driver& d, Arguments&) { d.logIn(); }},
    {"quit", "", "close the game, which saves; a start after it is a true restart",
     [](Driver& d, Arguments&) { d.quit(); }},
    {"wait", "SECONDS", "let game time pass", [](Driver& d, Arguments& a) { d.wait(a.number()); }},
    {"later", "DURATION", "move the sandbox's clock on (30m, 3h, 7d), the game asleep meanwhile", passTime},
    {"tap", "SCREEN/WIDGET", "tap it; rows of a list go by index", [](Driver& d, Arguments& a) { d.tap(a.word()); }},
    {"hold", "SCREEN/WIDGET SECONDS", "press it for that long", hold},
    {"back", "", "press the back key, once a popup that has just come is in sight",
     [](Driver& d, Arguments&) { d.back(); }},
    {"type", "TEXT", "type into the focused field", [](Driver& d, Arguments& a) { d.type(a.rest()); }},
    {"key", "KEY", "press a key: 3, q or a name such as Enter", pressKey},
    {"expect", "SCREEN [SECONDS]", "fail unless it comes into sight", expect},
    {"expect-text", "SCREEN/WIDGET TEXT", "fail unless its text comes to hold this", expectText},
    {"shot", "FILE.png", "take a picture", [](Driver& d, Arguments& a) { d.shot(a.rest()); }},
    {"dump", "", "print what is in sight as JSON", [](Driver& d, Arguments&) { fmt::print("{}\n", d.dump().dump()); }},
    {"fail", "PATH STATUS", "fail the next such request; 0 is no reply", fail},
    {"delay", "PATH SECONDS", "the reply to the next such request comes that much later", delay},
    {"rough", "", "from now on, some replies come late and some are lost, by the seed",
     [](Driver& d, Arguments&) { d.roughenNetwork(); }},
    {"requests", "", "print the requests sent so far", printRequests},
    {"open", "SCREEN", "show it with sample data", [](Driver& d, Arguments& a) { d.open(screenNamed(a.word())); }},
    {"battle", "MODE", "start a content battle", battle},
    {"monkey", "TAPS [balances]", "tap at random; with balances, fail on a currency that moves otherwise than shown",
     [](Driver& d, Arguments& a) {
       const int taps = text::toInt(a.word());
       // empty() is asked first because word() throws when nothing is left. Any other second word
       // counts as no check of balances.
       d.monkey(taps, !a.empty() && a.word() == "balances");
     }},
    {"newcomer", "MINUTES [KIND [LIMIT [GOALS]]]",
     "play as a new player who does what the guide says, eager, guided or literal; fail if a goal takes over LIMIT "
     "minutes or "
     "fewer than GOALS goals are met",
     playAsNewcomer},
};

/// Empty for a blank line or a comment.
std::string commandOf(std::string_view line) {
  // Works on its own view of the line, so the caller can still read the line from the beginning.
  Arguments args(line);
  return args.empty() || text::trim(line).starts_with('#') ? std::string() : args.word();
}

bool isStart(std::string_view command) { return command == "start" || command == "login" || command == "launch"; }

void runLine(Driver& driver, std::string_view line) {
  const auto name = commandOf(line);
  // A blank line or a comment is a step that succeeds, so the script goes on.
  if (name.empty()) return;
  const auto* command = std::ranges::find(commands, name, &Command::name);
  if (command == std::end(commands)) throw Error("there is no command \"{}\"", name);
  Arguments args(line);
  // Drops the command's own name, so that the function sees only what follows it.
  args.word();
  command->run(driver, args);
}

/// Runs the steps of a script or a gallery, and prints what goes wrong under the name of the step.
class Run {
 public:
  explicit Run(Driver& driver) : _driver(driver) {}

  bool isClean() const { return _isClean; }

  /// Returns whether the step itself could be done.
  bool attempt(const std::string& name, const std::function<void()>& step) {
    // Two separate answers: a step may be done and still leave problems behind, which make the run
    // unclean without ending the script.
    const bool isDone = engine::guarded("the command", step);
    // Looked for even after a failed step, and before the problems are taken, so that they are
    // printed under this step's name.
    _driver.lookForFaults();
    for (const auto& problem : _driver.takeProblems()) {
      fmt::print(stderr, "{}: {}\n", name, problem);
      _isClean = false;
    }
    // Whoever reads the output through a pipe, as a program that feeds the script line by line does, has what each
    // step printed once it is done.
    std::fflush(stdout);
    return isDone;
  }

 private:
  Driver& _driver;
  bool _isClean = true;
};

/// A battle's HUD is never seen together with the menus of the voyage.
void showVoyageMenus(bool isShown) {
  using enum UI::Layer;
  for (const auto layer : {Top, Below, UserInfo, Menu}) {
    // A layer with no screen in it is passed over.
    if (UIManager::currentType(layer) != UI::Type::NONE) UIManager::setLayerObjectActive(layer, isShown);
  }
}

/// A page of the bottom menu is opened by its tab, so that the tab is lit.
void show(Driver& driver, UI::Type screen) {
  using enum UI::Type;
  constexpr std::pair<UI::Type, std::string_view> tabs[]{{Home, "homeBtn"},
                                                         {Enchant, "enchantBtn"},
                                                         {EngineCore, "engineBtn"},
                                                         {HeroList, "knightBtn"},
                                                         {Velkor, "velkorBtn"}};
  const auto* tab = std::ranges::find(tabs, screen, &std::pair<UI::Type, std::string_view>::first);
  // Empty for a screen without a tab; HeroList gives "BottomMenu/knightBtn".
  const auto button = tab == std::end(tabs) ? "" : fmt::format("BottomMenu/{}", tab->second);
  // A tab that is missing, hidden or out of reach is no failure: the screen is then opened
  // directly.
  if (!button.empty() && UIManager::isActive(BottomMenu) && driver.canTap(button)) {
    driver.tap(button);
    driver.expect(screen);
  } else {
    driver.open(screen);
  }
}

void photograph(Driver& driver, UI::Type screen, const std::filesystem::path& folder) {
  using enum UI::Type;
  constexpr double settleTime = 1.2;
  constexpr std::array battleHuds{BattleInfo,   BattleInfo_Enemy,   SoulDungeonBattleInfo_Enemy,
                                  BossMain,     BossMain_Raid,      BossMain_Wasteland,
                                  GuildBossHud, GuildBossBattleInfo};
  // Read before show(), which may replace the page that is open now.
  const auto before = UIManager::activeTypes();
  showVoyageMenus(!contains(battleHuds, screen));
  show(driver, screen);
  driver.wait(settleTime);
  driver.shot(folder / fmt::format("{}.png", screen));

  // A screen that was already there is left open, as nothing was replaced for it.
  if (contains(before, screen)) return;
  UIManager::hide(screen);
  UIManager::HideAllPopup();
  // Waits until the screen is really gone, so that it does not stand in the next picture.
  driver.waitUntil([screen] { return !UIManager::isActive(screen); }, "the screen to close");
  showVoyageMenus(true);
  // Brings back what was open before, so that each screen of the gallery starts from the same
  // surroundings.
  for (const auto replaced : before) show(driver, replaced);
  driver.wait(settleTime);
}

}  // namespace

std::string describeCommands() {
  std::string lines = "A script has one command a line; # starts a comment line.\n";
  for (const auto& command : commands) {
    // Pads name and arguments to 32 columns: "tap SCREEN/WIDGET" has 17 characters and gets 15
    // spaces.
    lines += fmt::format("  {:<32}{}\n", fmt::format("{} {}", command.name, command.arguments), command.purpose);
  }
  lines +=
      "After quit, a start, login or launch starts the game anew: a new process of the driver plays the rest of the\n"
      "script, with the same options, from what the closed game saved in the data folder and what the sandbox kept\n"
      "there, its clock included. Without --data-dir, a script that does so plays in a temporary folder, removed at\n"
      "its end, and so does any script from standard input, whose later lines are not known at the start. Whatever\n"
      "only the closed game held is gone, and so are the fail rules and the requests so far.\n";
  return lines;
}

// Reads the stream up to the deciding line or to its end, so the script has to be played from
// another stream.
bool startsAgain(std::istream& script) {
  bool hasQuit = false;
  for (std::string line; std::getline(script, line);) {
    const auto command = commandOf(line);
    // Tested before the line itself is counted as a quit: "login", "quit", "login" is true at the
    // third line, while "login" alone is false.
    if (hasQuit && isStart(command)) return true;
    hasQuit = hasQuit || command == "quit";
  }
  return false;
}

bool playScript(Driver& driver, const Script& script, const Relay& relay) {
  Run run(driver);
  bool isRelayClean = true;
  std::string readSoFar;
  std::string line;
  for (int number = 1; std::getline(*script.input, line); ++number) {
    // Skipped lines are kept and counted too, so that the relay gets the script from its first
    // line and numbers stay those of the whole script. getline() drops the line's end, which is
    // put back here.
    readSoFar += line + '\n';
    if (number < script.firstLine) continue;
    const auto name = fmt::format("{}:{}", script.name, number);
    if (relay && driver.hasQuit() && isStart(commandOf(line))) {
      run.attempt(name, [&] {
        // Has to come before the relay, which answers only when the rest has been played.
        driver.handOver();
        isRelayClean = relay(number, readSoFar);
      });
      // What follows belongs to the new process and must not be played twice.
      break;
    }
    if (!run.attempt(name, [&] { runLine(driver, line); })) break;
  }
  return run.isClean() && isRelayClean;
}

bool writeGallery(Driver& driver, const std::filesystem::path& folder, const std::vector<std::string>& screens) {
  Run run(driver);
  // The answer is not used: the screens are tried even if the start fails, and one that fails does
  // not keep the next from its turn.
  run.attempt("start", [&] { driver.start(); });
  for (const auto screen : screens.empty() ? UIMeta::types() : mapped(screens, screenNamed)) {
    run.attempt(enumName(screen), [&] { photograph(driver, screen, folder); });
  }
  return run.isClean();
}

}  // namespace drive
