/*
 * Checks nothing itself: refusing other kinds of address falls to `openLink`.
 */
#include "util/OpenUrlManager.h"

#include "engine/system/Application.h"

void OpenUrlManager::OpenURLInBrowser(std::string_view url) { engine::Application::openLink(url); }
