#pragma once
// The state of one read of a road definition file, shared by the road
// lines and the junction-rule lines. Only the two reader sources use it.
#include <string>
#include <utility>
#include <vector>

#include "scenery/road_def.h"

class xmap_class;

struct road_def_reader {
  road_def_reader(RoadDef_t& d, xmap_class& scanner, int lon_, int lat_, REN_degree* tile_, std::string path_,
                  std::string folder_)
      : def(d), in(scanner), lon(lon_), lat(lat_), tile(tile_), path(std::move(path_)), folder(std::move(folder_))
  {
  }

  RoadDef_t& def;
  xmap_class& in;
  int lon, lat;
  REN_degree* tile;
  std::string path, folder;

  int type_number = 0;
  int shader_number = 0;
  float scale = 1;
  int mesh_key[2] = {-1, -1};
  // The last object line's record, by where it lives, so that a growing
  // list never leaves it dangling.
  enum { last_none, last_road, last_junc } last_kind = last_none;
  int last_type = 0;
  std::size_t last_index = 0;
  bool wires = false;
  // Whether junction-rule lines have a rule to apply to (a rejected rule
  // keyword leaves none).
  bool rule_open = false;
  std::vector<const char*> rule_lines;
  // Set by a line that makes the whole definition unusable.
  bool failed = false;

  // Logs the current line as refused.
  void reject(const char* why);
  // Logs a problem with the definition and stops using it.
  void fail(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

  RoadDef_t::RoadType& current_type() { return def.road_types[type_number]; }
  RoadDef_t::ObjSpec* last_road_object();
  RoadDef_t::JuncObj* last_junc_object();
  // Loads the object set a line names; an empty range when nothing loads.
  asset_range load_objects(const std::string& name);

  // The junction-rule lines; false when the line is not one of them.
  bool junction_line();
  // The checks and defaults of every rule after the last line.
  void finish_junctions();
};
