#pragma once
// Reading autogen definitions (".agp", ".agb", ".ags", version 1000): the
// keywords every kind shares (AG_read_any) and the three kinds' readers.
// Definition files are outside input: a bad line is logged and dropped,
// never followed out of the lists it names.
#include <cstddef>
#include <string>
#include <vector>

#include "scenery/ag_defs.h"

class xmap_class;
class REN_resource_mgr;

// What a reader keeps across lines: the reciprocals of the two
// "TEXTURE_SCALE" numbers and the texture's size in metres.
struct AG_scales {
  float s = 1, t = 1;
  float width = 1, height = 1;
};

// The tiles a line may annotate: count records of stride bytes from first,
// each beginning with an AG_tile. One record is also the current tile.
struct AG_tile_run {
  char* first = nullptr;
  std::size_t count = 0;
  std::size_t stride = sizeof(AG_tile);

  AG_tile& operator[](std::size_t i) const { return *reinterpret_cast<AG_tile*>(first + i * stride); }
  AG_tile* current() const { return count == 1 ? &(*this)[0] : nullptr; }
  // The first tile whose rectangle holds (s, t), edges included.
  AG_tile* containing(float s, float t) const;

  template <class T>
  static AG_tile_run last_of(std::vector<T>& tiles)
  {
    if (tiles.empty()) return {};
    return {reinterpret_cast<char*>(static_cast<AG_tile*>(&tiles.back())), 1, sizeof(T)};
  }
  template <class T>
  static AG_tile_run all_of(std::vector<T>& tiles)
  {
    if (tiles.empty()) return {};
    return {reinterpret_cast<char*>(static_cast<AG_tile*>(tiles.data())), tiles.size(), sizeof(T)};
  }
};

// True when the line began with a shared keyword (consumed with its
// operands), false otherwise and when the keyword's line was rejected; the
// caller then tries its own keywords and skips the rest of the line.
bool AG_read_any(xmap_class& scanner, const std::string& path, const std::string& folder, AG_entity& def, int lon,
                 int lat, AG_scales& scales, const AG_tile_run& tiles, REN_resource_mgr* mgr);

// True when the file was read to its end.
bool AG_read_point(int lon, int lat, const std::string& path, AG_point& def, REN_resource_mgr* mgr);
bool AG_read_block(int lon, int lat, const std::string& path, AG_block& def, REN_resource_mgr* mgr);
bool AG_read_string(int lon, int lat, const std::string& path, AG_string& def, REN_resource_mgr* mgr);

// Texture point (s, t) in the tile frame of the tile's rotation; false for
// a rotation outside 0 to 3.
bool AG_tile_frame(const AG_tile& tile, const AG_scales& scales, float s, float t, float& x, float& z);

// The line-reading helpers the kinds share: an integer read as written
// (sign and digits), and whether the line has more words.
int AG_scan_int(xmap_class& scanner);
bool AG_more_on_line(xmap_class& scanner);

// Reports a line of a definition file to the log with its place.
void AG_log_line(const xmap_class& scanner, const std::string& message);
