#include "panel/panel_draw.h"

#include <GL/gl.h>

#include <cstddef>

#include "ogl/ogl_back_tex.h"
#include "panel/panel_records.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

constexpr int reserved_records = 9;

struct layer_image {
  int tex;  // texture slot, 0 for none
  float s1, t1, s2, t2, w, h;
};

// Layer n of the current instrument as the context chose it, or its day
// image when the pass draws no lit layers.
layer_image layer(int i, int n)
{
  if (inst.draw_lit != 0) {
    const float tw = inst.tex_w[n], th = inst.tex_h[n];
    return {inst.tex_draw[n], inst.slot_x1[n] / tw, inst.slot_y1[n] / th, inst.slot_x2[n] / tw,
            inst.slot_y2[n] / th, inst.slot_w[n], inst.slot_h[n]};
  }
  const OGL_texture_atlas& atlas = veh[0].tex_atlas;
  const int slot = inst_atlas_slots * i + n;
  const int t = atlas.get_nth_slot_texture(slot);
  if (t < 0) return {0, 0, 0, 0, 0, 0, 0};
  const auto tw = static_cast<float>(atlas.get_nth_texture_width(t));
  const auto th = static_cast<float>(atlas.get_nth_texture_height(t));
  const auto x = static_cast<float>(atlas.get_nth_slot_x_offset(slot));
  const auto y = static_cast<float>(atlas.get_nth_slot_y_offset(slot));
  const auto w = static_cast<float>(atlas.get_nth_slot_width(slot));
  const auto h = static_cast<float>(atlas.get_nth_slot_height(slot));
  return {t + inst_atlas_first_tex, x / tw, y / th, (x + w) / tw, (y + h) / th, w, h};
}

// The current instrument's image layers, each centred on the instrument's
// position at the instrument's scale: the families that give each type its
// moving parts draw over them.
void draw_layers(int i, const veh_panl_class& rec, float ox, float oy)
{
  for (int n = 0; n < inst_layers; ++n) {
    const layer_image img = layer(i, n);
    if (img.tex == 0) continue;
    const float w = img.w * inst.ins_size;
    const float h = img.h * inst.ins_size;
    const float x = ox + rec.ins_x - 0.5f * w;
    const float y = oy + rec.ins_y - 0.5f * h;
    tman.bind_ref(img.tex, 0, 0);
    inst.set_color(inst.draw_lit, 1.0f);
    glBegin(GL_QUADS);
    glTexCoord2f(img.s1, img.t1);
    glVertex2f(x, y);
    glTexCoord2f(img.s1, img.t2);
    glVertex2f(x, y + h);
    glTexCoord2f(img.s2, img.t2);
    glVertex2f(x + w, y + h);
    glTexCoord2f(img.s2, img.t1);
    glVertex2f(x + w, y);
    glEnd();
  }
}

}  // namespace

void APP_update_panel(panel_draw_type pass, int panel3d)
{
  if (veh.empty()) return;
  inst.draw_base = 1;
  inst.pass = pass;
  inst.draw_lit = pass == panel_pass_day_tex ? 0 : 1;
  // The panel picture behind the instruments, once its tiles exist.
  if (wins.cur_win == 0 && tman.tex_loaded(back_tile_first_slot)) OGL_plot_back_tex(0);
  const veh_class& v = veh[0];
  const int n = static_cast<int>(v.panl.size());
  const float ox = wins.x_center_off - zoom.panel_scroll_x;
  const float oy = -zoom.panel_scroll_y;
  for (int i = 0; i < n - reserved_records; ++i) {
    const veh_panl_class& rec = v.panl[static_cast<std::size_t>(i)];
    if (rec.ins_type == -1 || !use_this_ins(i, panel3d)) continue;
    inst.set_ins(i);
    draw_layers(i, rec, ox, oy);
  }
  inst.set_ins(-1);
}
