#pragma once
// How each symbol of the 2-D local map looks: sprites of the interface
// image turned by their heading, the localizer feather, the text boxes of
// birds, deer and breadcrumbs, aircraft icons, labels and navaid tags.
#include <string>
#include <vector>

#include "views/pmap.h"

// Draws one queued symbol; the arguments are the fields of one plot entry.
void plot_icon(int x, int type, int y, int index, float heading, int colour, float alpha);

// Every sprite symbol of the list in one batch, in list order; then
// plot_icon_after_sprites draws the rest of each entry (its label, or the
// whole symbol when it has no sprite).
void map_draw_sprites(const std::vector<plot_2d_struct>& items);
void plot_icon_after_sprites(int x, int type, int y, int index, float heading, int colour, float alpha);

// The sprite rectangle of type (texels of the interface image, v upward);
// false for a type without a sprite.
struct map_sprite {
  float u_l, u_r, v_b, v_t;
};
bool map_sprite_for(int type, map_sprite* out);

// The four corners of a sprite of half sizes hw, hh at (x, y) turned
// clockwise by heading degrees, in the order (uL,vB), (uL,vT), (uR,vT),
// (uR,vB), rounded to whole points.
void map_sprite_corners(float x, float y, float hw, float hh, float heading, float out[8]);

// A navaid tag's name: a name of 12 or more characters whose 12th is "-"
// loses everything from there.
std::string map_tag_name(const std::string& name);

// Inner and outer rose rings, nautical miles, for pix_per_nm.
void rose_rings_nm(float pix_per_nm, float* inner, float* outer);

// Reports a symbol type plot_icon cannot draw, once per type per run.
void map_report_bad_type(const char* what, int type);
