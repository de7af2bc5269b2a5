#pragma once
// Paths named inside data files and output paths must stay inside their folder.
#include <string>

// True when a path written in a data file, taken relative to its folder,
// is absolute or climbs above that folder with "..".
bool path_escapes_folder(const std::string& relative);
