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

// Companion file names are formed from paths shorter than this many characters.
inline constexpr std::size_t veh_path_max = 500;
// Whether a path that companion file names are formed from is short enough;
// a longer one gets one "String too long!" line in "Log.txt".
bool veh_path_fits(const std::string& path);

// The path without its four-character extension: cut when the path is
// longer than four characters and its fourth-last character is '.'.
std::string veh_path_base(const std::string& path);
