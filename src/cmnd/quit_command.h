#pragma once
// The command that ends the simulator after the current frame.
#include <cstdint>

inline constexpr const char* quit_cmnd_path = "sim/operation/quit";

// Adds the quit command to the registry unless it is there, with a press
// that sets app_done; returns its index.
int32_t CMND_register_quit();
