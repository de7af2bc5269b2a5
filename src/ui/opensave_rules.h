#pragma once
// The rules of the file dialog that do not draw: where it starts, what a
// saved name becomes, the folder levels and which paths it accepts. Paths
// are relative to the install folder, "/"-separated, folders end in "/".
#include <string>
#include <vector>

inline constexpr int opensave_first_type = 0;
inline constexpr int opensave_last_type = 23;
inline constexpr int opensave_max_levels = 300;

// The folder a dialog of that type starts in for the given path: the type's
// own folder for an empty path, else the path's folder (a trailing "/" is
// skipped first, so a folder path starts in its parent).
std::string opensave_start_folder(int file_type, const std::string& path);

// The extension a name saved as that type receives ("" for none).
std::string opensave_save_extension(int file_type);

// The saved name: a three-letter ending is replaced by the type's
// extension, any other name gets it appended.
std::string opensave_saved_name(int file_type, const std::string& name);

// Whether a path stays inside the install folder: not absolute and without
// a ".." component.
bool opensave_path_is_inside(const std::string& path);

// Whether a typed name may be saved under: not empty, no "/" and not ".".
bool opensave_name_is_plain(const std::string& name);

// The parent of a folder ("" for a top-level folder or the install folder).
std::string opensave_parent_folder(const std::string& folder);

// Levels of a folder: level 0 the install folder, level i the folder cut
// after its i-th component; at most opensave_max_levels - 1 components.
std::vector<std::string> opensave_levels(const std::string& folder);

// The level chooser's items: "Velmora folder" and each component, '-'
// inside a name shown as a blank, joined by '-'.
std::string opensave_level_choices(const std::string& folder);

// What a path field shows: the part after the last '/' (types 22 and 23:
// the whole path); nothing when that ends in '/' and has 2 characters or
// more.
std::string opensave_field_text(int file_type, const std::string& path);
