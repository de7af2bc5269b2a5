#pragma once
// The library object that stands for a navaid of the navigation data.
#include <cstdint>

// The object path for a navaid of type code type at table index k, and
// whether the object turns with the navaid's heading; null for a type no
// object stands for.
const char* navaid_object_path(std::int32_t type, int k, bool& uses_heading);
