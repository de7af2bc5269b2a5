#pragma once
// Files that a design names (attached objects, airfoils, weapons, sounds)
// are found relative to the aircraft's own folders. A name from the file
// must never lead outside them, so every such name passes through here.
#include <string>

// The folder of an install-relative file path: everything up to and
// including its last "/", where a "/" that is the last character does not
// count; empty when there is none.
std::string veh_file_folder(const std::string& path);

// folder + name, the install-relative path of a file that the design names
// relative to folder. An empty name gives an empty result silently; a name
// that is absolute or holds a ".." step, a backslash or a ':' gives an
// empty result and one line in "Log.txt".
std::string veh_companion_path(const std::string& folder, const std::string& name);
