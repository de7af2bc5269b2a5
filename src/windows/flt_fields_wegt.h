#pragma once
// Flight-state fields of the loads the weight and fuel window sets.
// A base of flt_class, so its fields read as the record's own.

struct obj_mod_struct;

inline constexpr int slung_obj_path_bytes = 500;

struct flt_fields_wegt {
  float m_shifted = 0.0f;               // mass of the shifted load now carried, kg
  obj_mod_struct* slung_obj = nullptr;  // the chosen slung-load object, or none
  char slung_obj_path[slung_obj_path_bytes] = {};
};
