#pragma once
// The 3-D sea of a pass, in two steps: the water surfaces of the loaded
// tiles are recorded into an off-screen float target ("water_msl"), then a
// screen-sized grid is drawn with the terrain shader, which places each
// vertex on the recorded water and animates it with the wave bands. Main
// thread only.
#include "render/ogl_proj.h"
#include "render/ren_graphstate.h"

struct REN_degree;
class OGL_framebuffer;
struct xdl;

// Opens the water record of the pass (cleared to "no water": blue 1,
// alpha 0); the caller then draws the water surfaces.
void REN_water_setup_record();
// The record program and target, made on first use, bound and begun.
void REN_water_shader_setup();
// Per tile of the region while the record is open; nothing to do per tile.
void REN_water_do_base(REN_degree* tile);
// Closes the record; false when none was open.
bool REN_water_done_record();
// Draws the grid over the recorded water.
void REN_water_draw_proj_grid(rendering_pass pass);
// The texture projection of the water and of its bands.
void REN_get_water_proj(ogl_proj_struct& out);

// The grid list and the tunable values it was built from ("water/proj_y_dim"
// in last_xdim, "water/proj_x_dim" in last_ydim; -1 before the first build).
struct REN_water_grid_list {
  xdl* dl = nullptr;
  int last_xdim = -1;
  int last_ydim = -1;
};
extern REN_water_grid_list water_grid;
// The record target; null before the first record.
extern OGL_framebuffer* fbuf_water;

// The grid's vertices (3 floats each, row-major, X + 1 rows of Y + 1) and
// quad indices for X rows and Y columns of cells.
void REN_water_grid_geometry(int X, int Y, float* verts, int* indices);
