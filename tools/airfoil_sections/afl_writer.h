#pragma once
// Writes an airfoil record as a version-900 airfoil file.
#include <string>

#include "veh/aifl_one_class.h"

// False when the file could not be written.
bool write_afl(const std::string& path, const aifl_one_class& foil);
