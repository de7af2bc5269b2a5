#pragma once
// Commands that the menu items and the replay start press by path, added
// with an action that does nothing until the full command table gives them
// theirs.
#include <cstdint>

inline constexpr const char* replay_toggle_cmnd_path = "sim/replay/replay_toggle";
inline constexpr const char* replay_play_cmnd_path = "sim/replay/rep_play_rf";

// Adds each of those commands that the registry lacks; a command already
// there keeps its action. The quit command has its own registration.
void CMND_register_menu_commands();
