#pragma once
// The region lines of a library file. Each reads the rest of its line.
#include "files/library_reader.h"

void read_region(library_reader& r);
void read_region_define(library_reader& r);
void read_region_rect(library_reader& r);
void read_region_bitmap(library_reader& r);
