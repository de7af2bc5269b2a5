#pragma once
// The interface images and the eight-colour palette the panel editor's
// widgets draw with, from "Resources/bitmaps/interface/".
#include <string>

class TEX_obj;

// Placement along one axis.
enum pos_t { pos_min = 0, pos_center = 1, pos_max = 2, pos_fill = 3 };

// How a whole image covers a rectangle.
enum bkgnd_mode_t { bkgnd_horizontal = 0, bkgnd_vertical = 1, bkgnd_frame = 2, bkgnd_flood = 3 };

// Palette indices by role.
enum {
  pnl_col_select = 0,
  pnl_col_text_on = 1,
  pnl_col_text_hilite = 2,
  pnl_col_text = 3,
  pnl_col_canvas = 5,
  pnl_col_canvas_current = 6,
  pnl_col_text_dim = 7,
};

// The colour-table slot the toolkit's text is drawn in.
inline constexpr int pnl_text_slot = 117;
inline constexpr int pnl_palette_size = 8;

TEX_obj* fetch_resource(const std::string& name);
float pnl_resource_x(const std::string& name);
float pnl_resource_y(const std::string& name);

// Cell (col, row) of a cols x rows grid of the image as a nine-slice box.
void pnl_plot_resource(const std::string& name, float x1, float y1, float x2, float y2, int col, int row,
                       int cols, int rows, pos_t h, pos_t v);
void pnl_plot_bkgnd(const std::string& name, bkgnd_mode_t mode, float x1, float y1, float x2, float y2);
void pnl_plot_flood(const std::string& name, float x1, float y1, float x2, float y2);
// Two end caps and whole middle tiles at one texel per pixel, never stretched.
void pnl_horizontal_tile(const std::string& name, float x1, float y1, float x2, float y2, int col, int row,
                         int cols, int rows);
void pnl_vertical_tile(const std::string& name, float x1, float y1, float x2, float y2, int col, int row,
                       int cols, int rows);

// Lets go of every cached interface image.
void pnl_release_resources();

void pnl_set_color(int index);
void pnl_color_rect(int index, float x1, float y1, float x2, float y2);

// The palette colour as red, green, blue 0 to 1.
const float* pnl_palette_rgb(int index);

// The screen coordinates of a nine-slice box along one axis: the four
// edges, for an image cell of size cell (unrounded) in a span lo..hi.
void pnl_nine_slice_edges(float lo, float hi, float cell, pos_t p, float* edges);
// Caps and tiles of a strip: the lengths of the first cap, the tile, the
// last cap, and how many whole tiles fit in len.
struct pnl_tile_plan {
  int first_cap, tile, last_cap, tiles;
};
pnl_tile_plan pnl_plan_tiles(int image_len, float len);
