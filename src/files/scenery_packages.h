#pragma once
// The installed scenery packages in priority order, found once at start-up.
#include <cstdint>
#include <string>
#include <vector>

#include "shell/shared_constants.h"

inline const std::string cus_path = "Custom Scenery/";
inline const std::string glb_path = "Global Scenery/";
inline const std::string def_path = rsrc_path + "default scenery/";
inline const std::string def_ovr_str = "-global overlays-";
inline const std::string def_ter_str = "-global terrain-";

// Three parallel arrays indexed by package number (0 is the highest
// priority). Paths are relative to the install folder and end with "/".
// Changed only by the scan, on the main thread; read from any thread.
extern std::vector<std::string> scenery_packages;
extern std::vector<int32_t> package_is_custom;  // 1: lies in cus_path
// 1 once an error of the package was shown to the user. Written from any
// thread, always through an atomic test-and-set (see scenery_errors.cpp).
extern std::vector<int32_t> package_problems;

// Builds the package list and the library from nothing, logs the list and
// tells the plug-ins about every package. Main thread, once, before any
// scenery tile is read.
void DSF_ScanSceneryFolder();
