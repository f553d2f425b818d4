#pragma once

#include <string>

#include "util/Locale.h"

/// The hot-time banner's file for the player's language, in place of the stored key's: its last four characters are
/// the extension, before which the language's name goes (Korean keeps the key as it is). A key too short for that
/// names no file.
inline std::string hotTimeBanner(const std::string& key) {
  constexpr size_t ExtensionLength = 4;
  using enum SystemLanguage;
  const auto language = Locale::getCurLocaleLang();
  if (language == Korean) return key;
  if (key.size() <= ExtensionLength) return {};
  const auto stem = key.substr(0, key.size() - ExtensionLength);
  const auto extension = key.substr(key.size() - ExtensionLength);
  const bool hasOwnFile = language == Japanese || language == ChineseSimplified || language == ChineseTraditional;
  return fmt::format("{}_{}{}", stem, hasOwnFile ? language : English, extension);
}
