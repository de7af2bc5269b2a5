// The clouds in each pass, coarsest level first, and the weather radar
// picture of the coarsest grid's bottom cells.
#include <GL/gl.h>

#include <cmath>

#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "ogl/ogl_scissors.h"
#include "sky/sky_colors.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/stats.h"
#include "weather/wxr_display.h"
#include "weather/wxr_render_setup.h"
#include "world/colr.h"

namespace {

// Lowest grid level that is sorted and drawn into the shadow target: 0 takes every level, 2 leaves
// out levels 0 and 1.
UTL_stat min_res_for_shadow("clouds/min_res_for_shadow", stat_control, 0.0f);
UTL_stat kill_3d("clouds/kill_3d", stat_control, 0.0f);
UTL_stat kill_2d("clouds/kill_2d", stat_control, 0.0f);
UTL_stat fade_in_start_2d("clouds/2d_fade_in_start", stat_control, 1000.0f);
UTL_stat fade_in_end_2d("clouds/2d_fade_in_end", stat_control, 10000.0f);
UTL_stat fade_out_start_2d("clouds/2d_fade_out_start", stat_control, 2000000.0f);
UTL_stat fade_out_end_2d("clouds/2d_fade_out_end", stat_control, 2000001.0f);

constexpr int coarsest = wxr_levels - 1;

}  // namespace

// The grids are sorted along the view direction once, then drawn up to twice: with the sun's
// direction and the shadow camera, and with the view direction and the main camera.
void wxr_display_class::wxr_display_plot_per_frame(rendering_pass pass)
{
  float back[3], sun[3];
  wxr_setup_render(back, sun);
  // A value that is not a number counts as set.
  if (!(kill_3d.value == 0.0f)) {
    // The setup has to be closed on this path too. The far plane has not been replaced yet, so
    // there is nothing to reset.
    wxr_finish_render();
    return;
  }
  // Stays in force for the shadow and the main drawing alike and must be reset at the end, or
  // whatever is drawn next would inherit it.
  xcam.SetFakeFarClippingPlane(skyc.far_fog_cld);
  const int min_shadow = static_cast<int>(min_res_for_shadow.value);
  for (int k = coarsest; k >= 0 && k >= min_shadow; --k) wxr_res[k].wxr_resolution_sort_per_frame(back);
  // With no shadow ratio or no target ready, only this block is skipped; the clouds themselves are
  // still drawn.
  if (skyc.shadow_ratio > 0.0f && wxr_shadow_target_ready()) {
    wxr_setup_render_shad();
    for (int k = coarsest; k >= 0 && k >= min_shadow; --k)
      wxr_res[k].wxr_resolution_plot_per_frame(sun, &wxr_shadow_cam);
    wxr_clean_render_shad();
  }
  wxr_setup_render_plot(pass, true);
  for (int k = coarsest; k >= 0; --k) wxr_res[k].wxr_resolution_plot_per_frame(back, &xcam);
  wxr_clean_render_plot();
  wxr_finish_render();
  xcam.ResetFakeFarClippingPlane();
}

// The caller supplies the corners of the cells. The second index of radar_quads is 4 wide, so
// wxr_grid_cells must not exceed 4.
void wxr_display_class::wxr_display_plot_radar(float (*radar_quads)[4][2][2][2], float x1, float y1, float x2,
                                               float y2, int clip, int colour, float alpha, int picture)
{
  // The scissors take a width and a height, not a second corner: x1 = 100 and x2 = 300 pass 200.
  if (clip) OGL_scissors(x1, y1, x2 - x1, y2 - y1);
  OGL_setstate(1, 1, 1, 1, 1, 1);
  colr.set_index(colour, alpha);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslatef(wins.org_x, wins.org_y, 0.0f);
  const wxr_resolution_class& coarse = wxr_res[coarsest];
  for (int x = 0; x < wxr_grid_cells; ++x)
    for (int z = 0; z < wxr_grid_cells; ++z) {
      const wxr_bucket_3d_class* b = coarse.cells[x][0][z].bucket;
      if (!b) continue;
      const int slot = picture == 0 ? b->map_tex_slot : b->precip_tex_slot;
      // Slot 0 stands for no picture. Skipping the cell also avoids drawing it with the texture
      // bound for the previous one.
      if (!slot || !tman.tex_exists(slot)) continue;
      tman.bind_ref(slot, 0, 0);
      const float(*q)[2][2] = radar_quads[x][z];
      glBegin(GL_QUADS);
      // The texture's s follows the first index of q and its t the second. The corners go round
      // the edge, since row by row the quadrilateral would fold over itself.
      glTexCoord2f(0, 0);
      glVertex2fv(q[0][0]);
      glTexCoord2f(0, 1);
      glVertex2fv(q[0][1]);
      glTexCoord2f(1, 1);
      glVertex2fv(q[1][1]);
      glTexCoord2f(1, 0);
      glVertex2fv(q[1][0]);
      glEnd();
    }
  glPopMatrix();
  if (clip) OGL_scissors_end();
}

bool wxr_display_class::wxr_display_radar_cell(int x, int z, float* west, float* east, float* south,
                                               float* north) const
{
  // The four outputs are written only when the result is true; on false the caller's values stay
  // as they were.
  if (x < 0 || x >= wxr_grid_cells || z < 0 || z >= wxr_grid_cells) return false;
  const wxr_bucket_3d_class* b = wxr_res[coarsest].cells[x][0][z].bucket;
  if (!b) return false;
  *west = b->west_lon;
  *east = b->east_lon;
  *south = b->south_lat;
  *north = b->north_lat;
  return true;
}
