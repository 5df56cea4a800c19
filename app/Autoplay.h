#pragma once

#include <string>

struct AppArgs;

// --headless --level N --seed S --autoplay: the bot plays level N on the virtual clock and one
// JSON line reports how it went. Returns the process exit code.
int RunAutoplay(const AppArgs& args, const std::string& dataFolder);
