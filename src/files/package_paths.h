#pragma once
// Paths named inside data files and output paths must stay inside their folder.
#include <string>

// True when a path written in a data file, taken relative to its folder,
// is absolute or climbs above that folder with "..".
bool path_escapes_folder(const std::string& relative);

// True when some component of the path, split at any of the separators,
// is "..": for names that may not step up at all, wherever they land.
bool path_has_parent_step(const std::string& path, const char* separators = "/");
