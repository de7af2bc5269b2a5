/*
 * Draws the generic instrument that inst.ins_num selects and holds the value and visibility tests
 * this rests on. update_gen_ins checks record, power and show conditions, reads the driving
 * reference, maps it through the key frames, and sets up transform and clip planes before a
 * display or control drawer runs. Writing goes the other way: gen_ins_store reverses the key
 * frames and sets the raw value.
 */
#include "panel/gen_ins_update.h"

#include <GL/gl.h>

#include <cmath>
#include <cstddef>

#include "cmnd/cmnd.h"
#include "panel/gen_controls.h"
#include "panel/gen_display_kinds.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/inst_class.h"
#include "panel/panel_app_hooks.h"
#include "panel/key_frames.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

const inst_class::ins_temp_t* temp_of(int index)
{
  if (index < 0 || static_cast<std::size_t>(index) >= inst.ins_temp.size()) return nullptr;
  return &inst.ins_temp[static_cast<std::size_t>(index)];
}

const veh_panl_class* record_of(int index)
{
  if (veh.empty() || index < 0 || static_cast<std::size_t>(index) >= veh[0].panl.size()) return nullptr;
  return &veh[0].panl[static_cast<std::size_t>(index)];
}

bool present(const data_ref& r) { return r.handle != nullptr || r.command >= 0; }

// OpenGL transforms a plane by the modelview matrix in force at glClipPlane, so planes set after
// the record's transform turn with the instrument. A plane keeps the points where its sum is not
// negative: with box_b 10 and dy 5 the first one keeps y from 15 up.
void clip_planes(const veh_panl_class& rec, bool on)
{
  if (!on) {
    for (int p = 0; p < 4; ++p) glDisable(GL_CLIP_PLANE0 + p);
    return;
  }
  const double dx = wins.org_x - rec.ins_x, dy = wins.org_y - rec.ins_y;
  const double planes[4][4] = {{0, 1, 0, -(rec.box_b + dy)},
                               {0, -1, 0, rec.box_t + dy},
                               {1, 0, 0, -(rec.box_l + dx)},
                               {-1, 0, 0, rec.box_r + dx}};
  for (int p = 0; p < 4; ++p) {
    glClipPlane(GL_CLIP_PLANE0 + p, planes[p]);
    glEnable(GL_CLIP_PLANE0 + p);
  }
}

}  // namespace

float gen_dref_value(const data_ref& r)
{
  if (r.command >= 0) {
    const auto c = static_cast<std::size_t>(r.command);
    return c < cmnd.held_count.size() && cmnd.held_count[c] >= 1 ? 1.0f : 0.0f;
  }
  return static_cast<float>(r.get());
}

bool gen_ins_shown(int index)
{
  const inst_class::ins_temp_t* t = temp_of(index);
  const veh_panl_class* rec = record_of(index);
  if (t == nullptr || rec == nullptr) return true;
  if (present(t->dref_lo) && gen_dref_value(t->dref_lo) > rec->check_lo) return false;
  if (present(t->dref_eq) && !(gen_dref_value(t->dref_eq) == rec->check_eq)) return false;
  if (present(t->dref_hi) && gen_dref_value(t->dref_hi) < rec->check_hi) return false;
  return true;
}

void gen_ins_store(int index, float v)
{
  const inst_class::ins_temp_t* t = temp_of(index);
  if (t == nullptr || t->dref_use.command != -1 || t->dref_use.handle == nullptr) return;
  t->dref_use.set(panl_kf_reverse(index, v));
}

bool gen_glass_mode(int m) { return m == 2 || m == 3 || m == 5 || m == 6; }

bool gen_back_lit_mode(int m) { return m == 1 || m == 4; }

bool group_vis(int i) { return !APP_panel_follows_flight() || gen_ins_shown(i); }

void update_gen_ins()
{
  const int i = inst.ins_num;
  veh_panl_class* rec = i >= 0 && !veh.empty() && static_cast<std::size_t>(i) < veh[0].panl.size()
                             ? &veh[0].panl[static_cast<std::size_t>(i)]
                             : nullptr;
  const inst_class::ins_temp_t* t = temp_of(i);
  if (rec == nullptr || t == nullptr) return;
  if (inst.pwr_ins == 0 && gen_glass_mode(rec->lighting_mode)) return;
  const bool shown = gen_ins_shown(i);
  // A hidden inst_gen_annun record still goes on to its drawer, with shown false; other types stop
  // here.
  if (!shown && rec->ins_type != inst_gen_annun) return;
  const float u = gen_dref_value(t->dref_use);
  const float v = panl_kf_forward(i, u);
  int lit = 0;
  if (gen_glass_mode(rec->lighting_mode)) lit = 1;
  if (gen_back_lit_mode(rec->lighting_mode)) lit = inst.pass != panel_pass_day_tex && inst.pwr_ins != 0 ? 1 : 0;
  const int interactive = inst.pass == panel_pass_lit_tex || inst.pass == panel_pass_lit_sub ? 0 : 1;

  const bool xform = t->has_xform != 0;
  if (xform) {
    // Vertices pass through these calls in reverse order: back to the record's own coordinates,
    // through xform, then out to the window origin again.
    const double dx = wins.org_x - rec->ins_x, dy = wins.org_y - rec->ins_y;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslated(dx, dy, 0.0);
    glMultMatrixd(t->xform);
    glTranslated(-dx, -dy, 0.0);
  }
  const bool clip = rec->clip != 0;
  if (clip) clip_planes(*rec, true);
  if (!gen_display_kind(i, *rec, u, v, lit, interactive, shown)) gen_control_kind(i, *rec, v, lit, interactive);
  if (clip) clip_planes(*rec, false);
  if (xform) {
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
  }
}
