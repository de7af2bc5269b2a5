#pragma once
// The index of a built-in command by its path, for code that gives the
// built-in commands their actions.
#include <cstdint>
#include <string>

// The command's index in the global registry. A path that is not in the
// table is a mistake in the calling code and throws std::logic_error, so
// that no action lands on "sim/none/none".
int32_t CMND_builtin_index(const std::string& path);
