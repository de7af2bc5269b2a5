#pragma once
// The scenery tile manager.
#include <vector>

struct REN_degree;

class REN_region {
 public:
  // The loaded tiles in load order; entries may be null. Neither the list
  // nor the tiles change while pool workers probe the terrain.
  std::vector<REN_degree*> degrees;

  // Finishes a tile read running on the pool and, with a nonzero argument,
  // reads every tile still queued. No tile is read yet, so nothing waits.
  void clear_pending_degrees(int load_rest);
  // The per-frame step of background tile loading.
  void load_dsf_per_frame();
  // Starts loading the tiles a point at local (x, z) needs; with wait
  // nonzero works until they are all loaded.
  void reg_preload_all(float x, float z, int wait, int flag);
  // Start and end of the frame's scenery work around local (x, z): what
  // to load next and what to let go; flag 1 when the map, not the
  // aircraft, is the centre.
  void start_processing_per_frame(float x, float z, int flag);
  void end_processing_per_frame();
};

extern REN_region master_region;
