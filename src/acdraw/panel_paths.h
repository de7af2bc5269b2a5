#pragma once
// Where the images of the user aircraft's panel are looked for. Nothing
// here opens a file.
#include <array>
#include <cstddef>
#include <string>

#include "panel/ins_enum.h"

// The default image of each instrument type, relative to "cockpit/".
extern const std::array<std::string, ins_enum_count> ins_path;

// The three candidate images of panel record i of aircraft slot 0: shared
// (the resources' "cockpit/"), own 2-D (the aircraft's "cockpit/") and own
// panel (the aircraft's "cockpit/" or, for 3-D records, "cockpit_3d/").
// User-defined instruments take their own image name under "generic/".
void ins_paths(int i, std::string& shared, std::string& own_2d, std::string& own_panel);

// The panel image of a source (0 beside the aircraft file, 1 the aircraft
// folder's plain panel, 2 the aircraft folder's panel of its cockpit type,
// 3 the shared panel of the cockpit type) and view (0 to 9). An unknown
// source, view or cockpit type leaves path as it was; so does an aircraft
// path of 500 characters or more, which returns false.
bool panel_path(int source, int view, std::string& path);

// Paths this long or longer are refused by the panel build.
inline constexpr std::size_t panel_path_limit = 500;
