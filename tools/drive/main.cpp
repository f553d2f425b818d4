#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Driver.h"
#include "drive/Script.h"

int main(int argc, char** argv) try {
  drive::Driver::Options options;
  std::string account;
  std::string script;
  std::string gallery;
  std::vector<std::string> screens;

  CLI::App app("Plays Velkor from a script, with no display.");
  app.footer(drive::describeCommands());
  app.add_option("--account", account, "What a new account starts as; veteran for the gallery, else new")
      ->check(CLI::IsMember({"new", "veteran"}));
  app.add_option("--seed", options.seed, "The same seed and script give the same game");
  app.add_option("--data-dir", options.dataDir, "Where the game is saved; nowhere by default");
  app.add_option("--server", options.server, "A service server, in place of the built-in sandbox");
  auto* task = app.add_option_group("What to do")->require_option(1);
  task->add_option("script", script, "A script, or - for standard input");
  auto* galleryOption = task->add_option("--gallery", gallery, "Photograph every screen into this folder");
  app.add_option("--only", screens, "The screens of the gallery")->delimiter(',')->needs(galleryOption);
  CLI11_PARSE(app, argc, argv);
  options.veteran = account.empty() ? !gallery.empty() : account == "veteran";

  drive::Driver driver(options);
  if (!gallery.empty()) return !drive::writeGallery(driver, gallery, screens);
  if (script == "-") return !drive::playScript(driver, std::cin, "line");
  std::ifstream file(script);
  if (!file) throw std::runtime_error("cannot read " + script);
  return !drive::playScript(driver, file, script);
} catch (const std::exception& failure) {
  fmt::print(stderr, "velkor-drive: {}\n", failure.what());
  return 1;
}
