#include <csignal>
#include <fstream>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>
#include <sys/prctl.h>

#include "drive/Driver.h"
#include "drive/Restart.h"
#include "drive/Script.h"

int main(int argc, char** argv) try {
  drive::Driver::Options options;
  std::string account;
  std::string scriptFile;
  int firstLine = 1;
  std::string gallery;
  std::vector<std::string> screens;

  CLI::App app("Plays Velkor from a script, with no display.");
  app.footer(drive::describeCommands());
  app.add_option("--account", account, "What a new account starts as; veteran for the gallery, else new")
      ->check(CLI::IsMember({"new", "veteran"}));
  app.add_option("--seed", options.seed, "The same seed and script give the same game");
  app.add_option("--data-dir", options.dataDir,
                 "Where the game is saved; nowhere by default, or a temporary folder for a script that restarts it");
  app.add_option("--server", options.server, "A service server, in place of the built-in sandbox");
  // How a driver that restarts the game hands the rest of the script on; not for people.
  app.add_option("--go-on-from", firstLine)->check(CLI::PositiveNumber)->group("");
  auto* task = app.add_option_group("What to do")->require_option(1);
  task->add_option("script", scriptFile, "A script, or - for standard input");
  auto* galleryOption = task->add_option("--gallery", gallery, "Photograph every screen into this folder");
  app.add_option("--only", screens, "The screens of the gallery")->delimiter(',')->needs(galleryOption);
  CLI11_PARSE(app, argc, argv);
  options.veteran = account.empty() ? !gallery.empty() : account == "veteran";
  // A driver that goes on with another's script ends with it, so that a run that is stopped leaves no game behind.
  if (firstLine > 1) prctl(PR_SET_PDEATHSIG, SIGKILL);

  if (!gallery.empty()) {
    drive::Driver driver(options);
    return !drive::writeGallery(driver, gallery, screens);
  }

  const bool isStandardInput = scriptFile == "-";
  std::ifstream file;
  if (!isStandardInput) {
    file.open(scriptFile);
    if (!file) throw std::runtime_error("cannot read " + scriptFile);
  }
  const drive::Script script{.name = isStandardInput ? "line" : scriptFile,
                             .input = isStandardInput ? &std::cin : &file,
                             .firstLine = firstLine};

  // Made before the driver, so that it is removed after the driver has written its clock there. The later lines of
  // standard input are not known yet, so that a script read from there may always restart.
  std::optional<drive::TemporaryFolder> temporary;
  if (options.dataDir.empty()) {
    std::ifstream again(scriptFile);
    if (isStandardInput || drive::startsAgain(again)) options.dataDir = temporary.emplace().path();
  }

  const auto relay = [&](int line, std::string_view readSoFar) {
    std::vector<std::string> arguments{"--account",    options.veteran ? "veteran" : "new",
                                       "--seed",       std::to_string(options.seed),
                                       "--data-dir",   options.dataDir.string(),
                                       "--go-on-from", std::to_string(line)};
    if (!options.server.empty()) arguments.insert(arguments.end(), {"--server", options.server});
    arguments.push_back(scriptFile);
    if (!isStandardInput) return drive::runThisProgram(arguments) == 0;
    return drive::runThisProgram(arguments, readSoFar, &std::cin) == 0;
  };
  drive::Driver driver(options);
  return !drive::playScript(driver, script, relay);
} catch (const std::exception& failure) {
  fmt::print(stderr, "velkor-drive: {}\n", failure.what());
  return 1;
}
