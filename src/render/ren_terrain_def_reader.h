#pragma once
// The state of one terrain definition read and its keyword tables, shared
// by the reader's loop and its keyword handlers.
#include <string>

#include "render/ren_std_shader_block_image.h"
#include "render/ren_terrain_def.h"

class xmap_class;

struct ter_reader {
  int lon;
  int lat;
  xmap_class& s;
  const std::string& path;
  std::string folder;
  terrain_info_struct& info;
  REN_resource_mgr* mgr;
  bool has_load_center = false;
  float load_center[4] = {};  // lat, lon, size, pixels as written
  bool failed = false;        // a detail image is missing: the read ends
  // The decal slot free at the start of the line and how many are free.
  OGL_decal_params* free_slot = nullptr;
  int free_count = 0;

  // Reads the image name and loads it; fatal or reported when missing
  // unless silent, in which case null is returned.
  TEX_obj* image(int flags, tex_load_time when, REN_missing_image missing = ren_missing_reported);
  // 1/v, or fallback with a logged scenery error when v is 0 or not a
  // number, so no shader parameter becomes infinite.
  float recip(float v, float fallback, const char* keyword) const;
};

struct ter_keyword {
  const char* word;
  int line_end_ok;
  void (*apply)(ter_reader& r);
};

// The first group, tried first; the second, tried on what is left of the
// line after the first. Both in the order a line is matched against them.
const ter_keyword* ter_first_group(int& count);
const ter_keyword* ter_second_group(int& count);
