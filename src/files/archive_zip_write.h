#pragma once
// Packing one file into a new zip archive.
#include <string>

// Writes a new zip archive at zip_path (used exactly as given; an existing
// file is replaced) holding the file at source (relative to the install
// folder) under its own name, deflated, with the file's date and mode.
// Returns 0; every failure, a missing or empty source included, ends the
// program through a fatal alert.
int file_to_zip(const std::string& source, const std::string& zip_path);
