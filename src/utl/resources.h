#pragma once
// Data files linked into the program image, named "RESOURCE:" + file name.
#include <string>

inline const std::string resource_prefix = "RESOURCE:";

// When path starts with "RESOURCE:", strips that prefix and returns 1;
// otherwise returns 0 and leaves path alone.
int UTL_path_is_resource(std::string& path);

// The linker symbols that mark where the resource name starts and ends:
// "_binary_" + name with "." and "-" turned into "_", + "_start" / "_end".
std::string UTL_resource_symbol(const std::string& name, const char* suffix);

// The read-only bytes of the resource linked in under name (prefix already
// stripped), living as long as the process; *length gets its size. Null when
// no such resource is linked in, and *length is then left alone.
const char* UTL_resource_get_memory(const std::string& name, int* length);
