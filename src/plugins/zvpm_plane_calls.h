#pragma once
// Host services of the plug-in bridge that load aircraft, and the notice
// that tells the manager which aircraft file a slot holds.
#include <string>

// The manager's hook for a slot's new aircraft file (absolute path); null
// while no manager that takes it is loaded.
using zvpm_plane_name_and_path_f = void (*)(int slot, const char* path);
extern zvpm_plane_name_and_path_f zvpmUpdatePlaneNameAndPath;

// Tells the manager that slot now holds the aircraft file at path (relative
// to the install folder); does nothing without a manager.
void ZVPUpdatePlaneNameAndPath(int slot, const std::string& path);

// A plug-in's request to load the aircraft file at path into slot (start
// kind 8). Backslashes are taken as directory separators. A path that would
// leave the install folder, or a slot that does not exist, is refused with
// a line in "Log.txt". 1 when the load was started, else 0.
int ZVLoadPlane(int slot, const std::string& path);
