/*
 * Renders the user aircraft's panel into the textures that its 3-D cockpit object shows. A grab
 * picks the cockpit object, sets up lighting and scroll, and then renders each rectangle either
 * straight into a framebuffer target or by drawing it in the window and copying it tile by tile.
 * Both routes share one_drawing_pass and steer it through zoom.pan_x and zoom.pan_y, which the
 * set-up wrapper saves and restores. The render targets have to exist before a grab looks them up,
 * because a null target selects the copying route.
 */
#include "panel/panel_textures.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <array>
#include <cmath>
#include <memory>

#include "fm/flt.h"
#include "obj/obj_registry.h"
#include "ogl/gl_ext.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_viewport.h"
#include "panel/panel_build.h"
#include "panel/panel_click_3d.h"
#include "panel/panel_draw.h"
#include "panel/phud.h"
#include "shaders/ogl_framebuffer.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/colr.h"

UTL_stat gCullCockpit("perf/cockpit_kill_dist", stat_control, 30.0f);
UTL_stat g_panel_read_megp("panel/read_pixels", stat_per_frame, 0.0f);
UTL_stat g_panel_read_pass("panel/read_passes", stat_per_frame, 0.0f);

namespace {

constexpr int panel_tex_flags = 0x402;
constexpr int target_start_px = 1024;
constexpr int col_black = 12;
constexpr double pixels_per_mega = 1048576.0;
constexpr float deg_to_rad = 3.14159265358979f / 180.0f;

constexpr const char* target_names[2 * panel_tex_regions] = {
    "panel texture 1",     "panel texture 2",     "panel texture 3",     "panel texture 4",
    "lit panel texture 1", "lit panel texture 2", "lit panel texture 3", "lit panel texture 4"};

// Made together on first use and kept to the end of the process; destroyed
// in the reverse order.
struct panel_targets {
  std::array<std::unique_ptr<OGL_framebuffer>, 2 * panel_tex_regions> fbo;
  ~panel_targets()
  {
    for (auto it = fbo.rbegin(); it != fbo.rend(); ++it) it->reset();
  }
};
panel_targets targets;

void make_targets()
{
  // The targets are made in one loop, so the first one stands for all of them.
  if (targets.fbo[0]) return;
  for (int k = 0; k < 2 * panel_tex_regions; ++k)
    targets.fbo[static_cast<std::size_t>(k)] = std::make_unique<OGL_framebuffer>(
        panel_tex_first + k, panel_tex_flags, 0, target_start_px, target_start_px, 0, 0, target_names[k]);
}

// Rounds up to a power of two: 600 gives 1024, 1024 stays, and anything below 2 gives 1.
int pow2_at_least(int x)
{
  int p = 1;
  while (p < x) p *= 2;
  return p;
}

float window_w() { return static_cast<float>(wins.draw_dx); }
float window_h() { return static_cast<float>(wins.draw_dy); }

// The lit pass starts from an opaque black fill, while the other passes start from a quad with
// zero alpha. The caller must have set the pan and the render destination already.
void one_drawing_pass(panel_draw_type pass, int with_hud, int panel3d)
{
  const float w = window_w();
  const float h = window_h();
  if (pass == panel_pass_lit_tex) {
    OGL_fillrect(col_black, 1.0f, 0.0f, 0.0f, w, h);
  } else {
    OGL_setstate(1, 0, 1, 0, 1, 1);
    glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
    glBegin(GL_QUADS);
    glVertex2f(0.0f, 0.0f);
    glVertex2f(0.0f, h);
    glVertex2f(w, h);
    glVertex2f(w, 0.0f);
    glEnd();
    // The texture's alpha keeps the most opaque thing drawn at each pixel,
    // so the cockpit shows through where no instrument is.
    if (glExt.sblende_avail) glExt.glBlendEquationSeparateEXT(GL_FUNC_ADD, GL_MAX);
  }
  APP_update_panel(pass, panel3d);
  if (with_hud != 0 && pass != panel_pass_day_tex) phud.HUD_reg_plot(panel3d);
  // The blend equation is GL state that outlives this call, so alpha goes back to adding before
  // anything else is drawn.
  if (pass != panel_pass_lit_tex && glExt.sblende_avail) glExt.glBlendEquationSeparateEXT(GL_FUNC_ADD, GL_FUNC_ADD);
}

void whole_surface_projection() { OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f, 0, 1); }

void count_pixels(double w, double h)
{
  g_panel_read_pass.value += 1.0f;
  g_panel_read_megp.value += static_cast<float>(w * h / pixels_per_mega);
}

const obj_mod_struct* choose_cockpit(const veh_class& v, int force_inside, int use_outside)
{
  const obj_mod_struct* obj = nullptr;
  const int view = zoom.view_type;
  if (use_outside != 0)
    obj = v.cockpit_obj_out.get();
  else if (view >= 0 && view <= 15)
    obj = v.cockpit_obj_inn.get();
  else
    obj = v.cockpit_obj_out.get();
  // Tested last, so force_inside wins over both use_outside and the view. The result can be null
  // when the aircraft lacks that object.
  if (force_inside != 0) obj = v.cockpit_obj_inn.get();
  return obj;
}

// Rotates the centre of the object's bounding sphere by roll, pitch and heading, adds the
// aircraft's position and measures the distance to the camera. With a radius of 2 and the default
// setting of 30, the limit is 32.
bool camera_too_far(const veh_class& v, const flt_class& f, const obj_mod_struct& obj)
{
  const float x0 = obj.sphere[0] + v.acf_cockpit_xyz[0];
  const float y0 = obj.sphere[1] + v.acf_cockpit_xyz[1];
  const float z0 = obj.sphere[2] + v.acf_cockpit_xyz[2];
  const float phi = f.phi * deg_to_rad, the = f.theta * deg_to_rad, psi = f.psi * deg_to_rad;
  const float a = std::cos(phi) * x0 + std::sin(phi) * y0;
  const float b = std::cos(phi) * y0 - std::sin(phi) * x0;
  const float c = std::cos(the) * z0 + std::sin(the) * b;
  const float b2 = std::cos(the) * b - std::sin(the) * z0;
  const double X = f.local_x + (std::cos(psi) * a - std::sin(psi) * c);
  const double Y = f.local_y + b2;
  const double Z = f.local_z + (std::cos(psi) * c + std::sin(psi) * a);
  // The subtraction is done in double and only the small difference is narrowed, which keeps
  // precision when world coordinates are large.
  const float dx = static_cast<float>(X - zoom.cam_x);
  const float dy = static_cast<float>(Y - zoom.cam_y);
  const float dz = static_cast<float>(Z - zoom.cam_z);
  const float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
  return dist > obj.sphere[3] + gCullCockpit.value;
}

}  // namespace

OGL_framebuffer* panel_texture_target(int slot)
{
  const int k = slot - panel_tex_first;
  if (k < 0 || k >= 2 * panel_tex_regions) return nullptr;
  return targets.fbo[static_cast<std::size_t>(k)].get();
}

void grab_one_panel_texture(OGL_framebuffer* target, int tex, int left, int bottom, int right, int top,
                            panel_draw_type pass, int with_hud, int panel3d)
{
  const int w = right - left;
  const int h = top - bottom;
  if (glExt.framebuf_avail != 0 && w <= panel_max_px && h <= panel_max_px && target != nullptr) {
    // A 600 x 300 rectangle gets a 1024 x 512 render size.
    target->set_render_size(pow2_at_least(w), pow2_at_least(h));
    target->begin_render(1);
    whole_surface_projection();
    // Scrolling by the rectangle's lower left corner brings that corner to the origin of the
    // target.
    zoom.pan_x = static_cast<float>(left);
    zoom.pan_y = static_cast<float>(bottom);
    one_drawing_pass(pass, with_hud, panel3d);
    target->end_render();
    count_pixels(w, h);
    return;
  }
  // glCopyTexSubImage2D writes into storage that already exists, so this route needs the texture
  // to be loaded beforehand.
  if (!tman.tex_loaded(tex)) return;
  const double W = window_w();
  const double H = window_h();
  // The window size is the step of both loops below; a step of zero would never end them.
  if (W <= 0.0 || H <= 0.0) return;
  // A rectangle 2500 wide in a window 1024 wide is drawn at offsets 0, 1024 and 2048, and the last
  // copy is 452 wide.
  for (double x0 = left; x0 < right; x0 += W)
    for (double y0 = bottom; y0 < top; y0 += H) {
      zoom.pan_x = static_cast<float>(x0);
      zoom.pan_y = static_cast<float>(y0);
      one_drawing_pass(pass, with_hud, panel3d);
      OGL_setstate(1, 1, 1, 1, 1, 1);
      // Bound after the drawing pass, since drawing instruments can bind other textures and the
      // copy goes to whichever one is current.
      tman.bind_ref(tex, 0, 0);
      const int cw = static_cast<int>(std::min(right - x0, W));
      const int ch = static_cast<int>(std::min(top - y0, H));
      glCopyTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<int>(x0 - left), static_cast<int>(y0 - bottom),
                          static_cast<int>(wins.x_center_off), 0, cw, ch);
      count_pixels(cw, ch);
    }
}

namespace {

// Runs draw with the cockpit's lighting and the panel scroll of the
// textures, then puts back the scroll, the lighting and the projection.
template <class Draw>
void with_cockpit_set_up(Draw draw)
{
  float saved_light[3];
  std::copy(colr.cockpit_light_level, colr.cockpit_light_level + 3, saved_light);
  colr.set_lites_for_cockpit();
  const float saved_x = zoom.pan_x;
  const float saved_y = zoom.pan_y;
  // Must come before draw, which looks the targets up by slot.
  make_targets();
  draw(cockpit_array[panel_view_3d] != nullptr ? 1 : 0);
  zoom.pan_x = saved_x;
  zoom.pan_y = saved_y;
  // Cleared after draw, so the panel passes inside it still see the press and later ones do not.
  panel_click_3d.went_down = 0;
  std::copy(saved_light, saved_light + 3, colr.cockpit_light_level);
  // Rendering to a target sets the projection for that target's surface, so it is set again now
  // that the targets are closed.
  if (glExt.framebuf_avail != 0) whole_surface_projection();
}

void grab_whole_panel(int panel3d)
{
  const int u = panel3d != 0 ? panel_view_3d : panel_view_front;
  grab_one_panel_texture(panel_texture_target(panel_tex_first), panel_tex_first, 0, 0, mnw.cockpit_dx[u],
                         mnw.cockpit_dy[u], panel_pass_panel, 0, panel3d);
}

}  // namespace

void grab_panel_textures(int force_inside, int use_outside, int day_as_panel)
{
  if (veh.empty() || flt.empty()) return;
  const veh_class& v = veh[0];
  const obj_mod_struct* obj = choose_cockpit(v, force_inside, use_outside);
  if (obj == nullptr) return;
  // The distance test counts only once the first texture is loaded; until then the grab goes ahead
  // from any distance.
  if (tman.tex_loaded(panel_tex_first) && camera_too_far(v, flt[0], *obj)) return;

  with_cockpit_set_up([&](int panel3d) {
    // Region 0 shares this slot, so in an object that has both, the region is rendered later.
    if ((obj->flags & obj_mod_struct::full_panel) != 0) grab_whole_panel(panel3d);
    // The lit slots follow directly after the day slots, so a fifth region would land in the first
    // lit texture.
    const int regions = std::min(static_cast<int>(obj->panel_regions.size()), panel_tex_regions);
    for (int r = 0; r < regions; ++r) {
      const obj_panel_region_struct& reg = obj->panel_regions[static_cast<std::size_t>(r)];
      // Skipping leaves the numbering alone: region 2 keeps its own slots even when region 1 is
      // unused.
      if (reg.utilized == 0) continue;
      const int* b = reg.bounds;
      grab_one_panel_texture(panel_texture_target(panel_tex_first + r), panel_tex_first + r, b[0], b[1], b[2], b[3],
                             day_as_panel != 0 ? panel_pass_panel : panel_pass_day_tex, 0, panel3d);
      grab_one_panel_texture(panel_texture_target(panel_tex_lit_first + r), panel_tex_lit_first + r, b[0], b[1],
                             b[2], b[3], panel_pass_lit_tex, 0, panel3d);
    }
  });
}

bool grab_whole_panel_texture()
{
  if (veh.empty() || flt.empty() || !veh[0].cockpit_obj_inn) return false;
  // Neither the view nor the camera distance is consulted here, unlike in grab_panel_textures.
  with_cockpit_set_up(grab_whole_panel);
  return true;
}
