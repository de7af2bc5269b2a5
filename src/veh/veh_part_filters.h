#pragma once
// Which elements of a part list a design writes to its file: records the
// design does not use are left out, though the list's count covers them.
// Each is handed to io_pmap_class::io_vec_opt and called as filter(i, v[i]).
#include "veh/veh.h"

// Engines below the design's engine count.
struct has_this_engn_functor {
  const veh_class* v;
  bool operator()(int i, const veh_engn_class&) const { return i < v->acf_num_engn; }
};

// Propellers below the design's propeller count.
struct has_this_prop_functor {
  const veh_class* v;
  bool operator()(int i, const veh_prop_class&) const { return i < v->acf_num_prop; }
};

// Blades of the propellers in use, and the surfaces whose part is in use.
struct has_this_wing_functor {
  const veh_class* v;
  bool operator()(int i, const veh_wing_class&) const { return v->has_this_wing_new(i); }
};

// Parts of the propellers or engines in use, and every other part in use.
struct has_this_part_functor {
  const veh_class* v;
  bool operator()(int i, const veh_part_class& p) const
  {
    if (i < veh_engines) return i < v->acf_num_prop || i < v->acf_num_engn;
    return p.part_specs_eq != 0;
  }
};

// Attachments that name an object file.
struct want_this_attached_file {
  bool operator()(int, const veh_att_class& a) const { return !a.v10_att_file_stl.empty(); }
};
