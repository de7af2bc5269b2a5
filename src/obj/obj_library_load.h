#pragma once
// Loading the files a library lookup listed.
#include <cstdint>
#include <string>
#include <vector>

struct obj_mod_struct;

// Empties objs, loads every file as a scenery object in order and appends
// each that loads (one reference per entry); returns the count.
int obj_load_library_files(const std::vector<std::string>& files, std::vector<obj_mod_struct*>& objs,
                           int32_t flags);
