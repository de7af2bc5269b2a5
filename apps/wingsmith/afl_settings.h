#pragma once
// The airfoil being edited and the editor's own settings, one of each for
// the run. Main thread only.
#include <string>

#include "veh/aifl_one_class.h"

struct afl_settings {
  int full_range = 0;    // "_full_range": nonzero while the plots span -180 to +180 degrees
  float lod_ar = 10.0f;  // "_lod_ar": aspect ratio of the finite-wing estimate
  float lod_e = 0.85f;   // "_lod_e": span efficiency of that estimate
  int foil_changed = 0;  // nonzero while the airfoil has changes not yet saved
};

extern afl_settings afl_stg;
extern aifl_one_class aifl_one;

// The file the editor starts on before its preferences name another.
inline constexpr const char* afl_untitled = "untitled.afl";

// Rebuilds the tables of aifl_one from its parameters; a value that came
// out NaN or infinite is reported once, after the whole table.
void gen_cl_cd_cm();
// The default airfoil: parameters and outline, the tables, nothing changed.
void reset_to_default();
// Writes aifl_one to path (relative to the install folder); a file that
// cannot be opened is reported by the opener and leaves foil_changed.
void save_foil_with_path(const std::string& path);
// Reads path into aifl_one; true when the reader accepted it (warnings
// about its values included).
bool load_foil(const std::string& path);
