#pragma once
#include <string>

// Writes the full path of the running program into *out; with
// keep_program_name 0 only its folder, ending in "/".
void MACIBM_set_app_path(std::string* out, int keep_program_name);
