#pragma once
// Finding and loading the images that art-asset definitions name: beside
// the definition, as ".dds", ".png" or ".bmp". A missing image in the
// install's own Resources folder is a broken install and ends the program;
// in a scenery package it is reported once per package and drawn with the
// placeholder, so one bad package never stops the simulator. A name that
// holds the install folder's own path is reported and drawn the same way.
#include <string>

#include "tex/tex_load_modes.h"

class TEX_obj;
class REN_resource_mgr;

// What a missing image does.
enum REN_missing_image {
  ren_missing_reported,  // reported as above; a placeholder texture is returned
  ren_missing_silent,    // null is returned; the caller decides
};

struct REN_art_image {
  const std::string& def_path;  // the definition (or library) file being read
  const std::string& folder;    // its folder, ending in '/'
  int flags;                    // texture-manager load flags
  tex_load_time when;
  const char* message;  // first alert line when the image is missing
  REN_missing_image missing;
};

// Reads the next word of the line as an image name and loads it; null only
// when the image is missing and the request is silent. The reference
// returned belongs to the caller.
class xmap_class;
TEX_obj* REN_read_art_image(xmap_class& scanner, const REN_art_image& req);
// The same for a name already read.
TEX_obj* REN_load_art_image(std::string name, const REN_art_image& req);

// Whether a file lies in the install's own Resources folder.
bool REN_is_install_resource(const std::string& path);

// Hands a texture to the manager when there is one; null is ignored.
void REN_give_tex(REN_resource_mgr* mgr, TEX_obj* tex);
