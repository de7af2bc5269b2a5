#pragma once
// The three tile readers the package walk calls, as a table so that tests
// can watch the walk with readers of their own. Holds the real readers.
#include <string>

struct REN_degree;

struct REN_tile_readers {
  int (*read_dsf)(int lat, int lon, REN_degree* tile, const std::string& package);
  int (*read_env)(int lat, int lon, REN_degree* tile, const std::string& package);
  void (*make_def)(int lat, int lon, REN_degree* tile);
};

extern REN_tile_readers ren_tile_readers;
