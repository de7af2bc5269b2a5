#pragma once
// The panel build of the user's aircraft (veh_class::init_panel and its
// helpers): panel images, instrument backgrounds and rectangles, light
// overlays and the instrument atlas. Main thread only.
#include <string>

#include "tex/image_desc.h"

class OGL_texture_atlas;

// Panel views: 0 the front 2-D panel, 1 to 7 the further 2-D views, 8 the
// lit panel, 9 the 3-D cockpit panel.
inline constexpr int panel_views = 10;
inline constexpr int panel_view_front = 0;
inline constexpr int panel_view_lit = 8;
inline constexpr int panel_view_3d = 9;
// Panel pictures shorter than this are extended with empty rows.
inline constexpr int panel_min_rows = 768;
// The largest panel picture and atlas page: the run-length canvas and the
// scratch buffer hold 2048 x 2048 pixels.
inline constexpr int panel_max_px = 2048;
// At most this many atlas textures (texture slots 846 to 910).
inline constexpr int panel_max_atlas_textures = 65;
// Texture slots of the 3-D cockpit's panel textures: 350 the whole panel
// and the day texture of region 0, 351 to 353 the day textures of regions
// 1 to 3, 354 to 357 the lit textures of regions 0 to 3.
inline constexpr int panel_tex_first = 350;
inline constexpr int panel_tex_lit_first = 354;
inline constexpr int panel_tex_regions = 4;

// Loads a panel picture as RGBA: transparent pixels take their opaque
// neighbours' colour and a picture under 768 rows gets empty rows on top.
// pixels (malloc'd, the caller frees), w and h change only on success.
// Paths of 500 characters or more and pictures larger than 2048 x 2048 are
// refused with a log line.
bool panel_load_bitmap(const std::string& path, unsigned char*& pixels, int& w, int& h);

// Loads the background of user panel record i: sets the record's
// rectangle from the picture's size and paints the picture into the panel
// pixels unless the view is the aircraft's own or the type is drawn live.
// lit_view: 1 for the lit view. False when the picture does not load.
bool panel_load_inst_bkgnd(int lit_view, int i, const std::string& path, unsigned char* panel, int panel_w,
                           int panel_h);

// Copies one instrument image into the scratch buffer at its atlas slot.
void panel_composite_inst_overlay(const OGL_texture_atlas& atlas, int slot, const TEX_image_desc& desc,
                                  const unsigned char* pixels);

// The MD5 of the pixels and of the descriptor's five fields, as 32
// lower-case hexadecimal digits: equal images get equal keys.
std::string make_image_key(const TEX_image_desc& desc, const unsigned char* pixels);

// Drops a four-character extension (".png"); false when there is none or
// the path is shorter than 5 or longer than 499 characters.
bool nuke_ext(std::string& path);

// Frees the pictures of one or all ten panel views and zeroes their sizes.
void panel_free_view(int k);
void panel_free_views();

// The type is drawn live and never painted into a panel picture.
bool panel_type_drawn_live(int type);
