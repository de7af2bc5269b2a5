#pragma once
// Collects the custom textures and objects that an art asset uses, so that
// their owner (a scenery tile, a vertex-buffer group) can release them.
struct obj_mod_struct;

class REN_resource_mgr {
 public:
  virtual ~REN_resource_mgr() = default;
  // Records one loaded object.
  virtual void accum_cus_obj(obj_mod_struct* obj) = 0;
};
