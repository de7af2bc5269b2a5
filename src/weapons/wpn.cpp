#include "weapons/wpn.h"

// Weapon files and drawing objects are not read yet: these keep the flags
// that the snapshot record carries consistent.
void wpn_class::IO_wpn(int write, int, int, const std::string& path, int)
{
  if (write) return;
  file_path = path;
  loaded = 1;
  in_flight = 0;
}

void wpn_class::reload_wpn(int) { loaded = 1; }

void wpn_class::unload_wpn() { loaded = 0; }
