#pragma once
// The airfoil library: one record per airfoil file, shared by every wing of
// every aircraft that names the file, read once and kept until no aircraft
// in use names it. Main thread only.
#include <string>

#include "veh/aifl_one_class.h"

// The aircraft path that makes afl_lib_load run the clean pass.
inline constexpr const char* afl_lib_clean = "clean";
// What path_we_will_use gives for an airfoil found nowhere.
inline constexpr const char* afl_path_none = "-";

// The install-relative path an airfoil name of the aircraft at acf_path is
// read from: the aircraft's own "airfoils/" folder first, then the install
// folder's "Airfoils/". When neither holds it (or the name would lead
// outside them), an alert lists both places and the result is "-". The
// alert ends the simulator only for its default aircraft; for any other
// aircraft it is a warning, and the aircraft is refused.
std::string path_we_will_use(const std::string& acf_path, const std::string& afl_name);

// The library's record for the airfoil, read from its file on the first
// request. Null, after an alert, when the file is found nowhere or cannot
// be flown; only files read whole are kept, so nothing of a refused file
// stays behind. A broken file of the install's own "Airfoils/" or of the
// default aircraft ends the simulator, since every aircraft may rely on
// them; any other aircraft's is a warning, and the aircraft is refused.
// With acf_path "clean": frees every record that no wing in use of an
// aircraft in use names, and returns null; a named file that has gone
// since ends the program, as its aircraft is already flying.
aifl_one_class* afl_lib_load(const std::string& acf_path, const std::string& afl_name);
