#pragma once
// The collector through which art-asset readers hand over every texture
// and object they load for their owner (a scenery tile, a vertex-buffer
// group), which keeps one reference to each. Owners are never deleted
// through this interface.
#include <vector>

struct obj_mod_struct;
class TEX_obj;

class REN_resource_mgr {
 public:
  // Records one texture an art asset keeps; a null texture is ignored.
  virtual void accum_cus_tex(TEX_obj* tex) = 0;
  // Records one loaded object.
  virtual void accum_cus_obj(obj_mod_struct* obj) = 0;
  // Records a whole list of loaded objects.
  virtual void accum_cus_objs(const std::vector<obj_mod_struct*>& objs) = 0;

 protected:
  REN_resource_mgr() = default;
  REN_resource_mgr(const REN_resource_mgr&) = default;
  REN_resource_mgr& operator=(const REN_resource_mgr&) = default;
  ~REN_resource_mgr() = default;
};
