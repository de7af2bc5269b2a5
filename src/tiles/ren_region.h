#pragma once
// The scenery tile manager.
class REN_region {
 public:
  // Finishes a tile read running on the pool and, with a nonzero argument,
  // reads every tile still queued. No tile is read yet, so nothing waits.
  void clear_pending_degrees(int load_rest);
  // The per-frame step of background tile loading.
  void load_dsf_per_frame();
  // Starts loading the tiles a point at local (x, z) needs; with wait
  // nonzero works until they are all loaded.
  void reg_preload_all(float x, float z, int wait, int flag);
};

extern REN_region master_region;
