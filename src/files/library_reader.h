#pragma once
// State of reading one library file, shared by its line readers.
#include <string>

#include "files/library.h"
#include "utl/xmap.h"

struct library_reader {
  xmap_class& scanner;
  int package;
  const std::string& package_path;
  std::string lib_path;                   // errors are attributed to it
  const lib_region* current_region = nullptr;  // limits the export lines
  lib_region* defining = nullptr;         // filled by REGION_RECT and REGION_BITMAP
};
