/*
 * Draws map and profile symbols with their labels as textured quads in one running glBegin batch.
 * HS_icon resolves a kind to a shape cell, colour swatch and label source through map_symbol_for,
 * snaps the centre to a pixel, then emits the shape and the label glyphs; map_text adds free text
 * to the same batch. Texture unit 0 holds the colour sheet, unit 1 the shape or glyph sheet. The
 * bound pair and batch_open are file-wide state, so a layer resets the pair before its first
 * symbol and ends the batch after its last.
 */
#include "panel/map_symbols.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "acdraw/panel_paths.h"
#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "panel/ins_prims_common.h"
#include "panel/inst_class.h"
#include "panel/text_plot.h"
#include "shell/alerts.h"
#include "sim/fms_plan.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/check_len.h"
#include "utl/number_text.h"
#include "veh/veh.h"

namespace {

inline constexpr int sheet_cells = 4;   // the shape and colour sheets are 4 x 4
inline constexpr int nav_type_latlon = 28;
inline constexpr float label_range_navaid = 80.0f;
inline constexpr float label_range_fix = 40.0f;
inline constexpr float ft_per_m = 3.28084f;
inline constexpr std::size_t cs_size = 500;

// One symbol kind: c, r pick the shape cell, u, v the centre of its colour swatch, and tc, tr the
// swatch of the label. In each row below both name the same swatch: tc 3, tr 3 gives 0.25 * 3 +
// 0.125 = 0.875 on both axes, as the NDB row has in u and v.
struct table_row {
  int kind;
  int c, r;
  float u, v;
  map_label_src label;
  float label_below_nm;  // 0: always labelled
  int tc, tr;
};

constexpr table_row symbol_table[] = {
    {map_sym_airport, 1, 2, 0.125f, 0.875f, map_label_src::airport, 0.0f, 0, 3},
    {map_sym_ndb, 3, 0, 0.875f, 0.875f, map_label_src::navaid, label_range_navaid, 3, 3},
    {map_sym_vor, 0, 1, 0.625f, 0.875f, map_label_src::navaid, label_range_navaid, 2, 3},
    {map_sym_fix, 3, 1, 0.125f, 0.625f, map_label_src::fix, label_range_fix, 0, 2},
    {map_sym_route_dest, 3, 2, 0.375f, 0.625f, map_label_src::plan_entry, 0.0f, 1, 2},
    {map_sym_route_other, 3, 2, 0.625f, 0.625f, map_label_src::plan_entry, 0.0f, 2, 2},
    {map_sym_navaid_alt, 0, 2, 0.375f, 0.875f, map_label_src::navaid, label_range_fix, 1, 3},
    {map_sym_marker, 2, 2, 0.125f, 0.125f, map_label_src::none, 0.0f, 0, 0},
};

// Traffic: climbing, descending, level per class.
constexpr int traffic_cells[3][3][2] = {
    {{0, 3}, {1, 3}, {0, 2}},
    {{2, 3}, {3, 3}, {2, 2}},
    {{0, 1}, {1, 1}, {0, 0}},
};
constexpr float traffic_swatch_u[3] = {0.375f, 0.625f, 0.875f};
constexpr int traffic_text_c[3] = {1, 2, 3};

// -1 stands for no texture on that unit, and after a reset for nothing known to be bound.
int tex1_bound_now = -1;
int tex2_bound_now = -1;
bool batch_open = false;
char cs[cs_size] = {};

// An image without a texture becomes -1, which start_new_tex takes as none.
int slot_tex(int n) { return inst.tex_draw[n] != 0 ? inst.tex_draw[n] : -1; }


float round_away(float v) { return v < 0.0f ? -std::floor(-v + 0.5f) : std::floor(v + 0.5f); }

bool valid_plan_entry(int entry) { return entry >= 0 && entry < fms_entry_count; }

// The text under a symbol: item indexes the airport, navaid, fix or aircraft table, entry the
// flight plan. An index out of range gives an empty string, which HS_icon takes as no label.
std::string label_text(map_label_src src, int entry, int item)
{
  switch (src) {
    case map_label_src::airport:
      return item >= 0 && static_cast<std::size_t>(item) < vec_apt.size() ? vec_apt[static_cast<std::size_t>(item)].icao
                                                                            : "";
    case map_label_src::navaid:
      return item >= 0 && static_cast<std::size_t>(item) < vec_nav.size() ? vec_nav[static_cast<std::size_t>(item)].id
                                                                            : "";
    case map_label_src::fix:
      return item >= 0 && static_cast<std::size_t>(item) < vec_fix.size() ? vec_fix[static_cast<std::size_t>(item)].id
                                                                            : "";
    case map_label_src::plan_entry:
      return valid_plan_entry(entry) ? std::string(xfms[0].fms_id[entry]) : "";
    case map_label_src::traffic: {
      if (item < 0 || static_cast<std::size_t>(item) >= flt.size() || flt.empty()) return "";
      const std::string t = map_traffic_label((flt[static_cast<std::size_t>(item)].ele_mtr - flt[0].ele_mtr) * ft_per_m);
      // At most 499 characters are copied, so the last byte of cs keeps its initial zero and the
      // text stays terminated.
      std::strncpy(cs, t.c_str(), cs_size - 1);
      return cs;
    }
    case map_label_src::none: break;
  }
  return "";
}

// Glyphs of the label sheet in the running batch, lower-left corner at
// (x, y) window pixels; the colour is swatch (c, r) of image 0.
void plot_label(const std::string& text, float x, float y, int c, int r, int slot)
{
  const float w = inst.slot_w[slot] / text_font_columns, h = inst.slot_h[slot];
  const float su = ins_u(0, 0.25f * c + 0.125f), sv = ins_v(0, 0.25f * r + 0.125f);
  for (const char ch : text) {
    const int n = TEXT_glyph_column(ch);
    if (n >= 0) {
      const float u1 = ins_u(slot, static_cast<float>(n) / text_font_columns);
      const float u2 = ins_u(slot, static_cast<float>(n + 1) / text_font_columns);
      const float v1 = ins_v(slot, 0.0f), v2 = ins_v(slot, 1.0f);
      const float corners[4][4] = {{x, y, u1, v1}, {x, y + h, u1, v2}, {x + w, y + h, u2, v2}, {x + w, y, u2, v1}};
      for (const auto& k : corners) {
        glMultiTexCoord2f(GL_TEXTURE0, su, sv);
        glMultiTexCoord2f(GL_TEXTURE1, k[2], k[3]);
        glVertex2f(k[0], k[1]);
      }
    }
    // Characters without a glyph still advance one cell, which keeps the drawn width equal to the
    // one HS_icon centres by.
    x += w;
  }
}

}  // namespace

map_symbol_look map_symbol_for(int kind, int entry, float range_nm)
{
  map_symbol_look look;
  if (kind >= map_sym_traffic_first && kind <= map_sym_traffic_last) {
    // Nine kinds, three classes of three: kind 49 gives k = 4, class 1, climb 1, so cell (3, 3)
    // and swatch u 0.625.
    const int k = kind - map_sym_traffic_first, cls = k / 3, climb = k % 3;
    look.known = true;
    look.cell_c = traffic_cells[cls][climb][0];
    look.cell_r = traffic_cells[cls][climb][1];
    look.swatch_u = traffic_swatch_u[cls];
    look.swatch_v = 0.875f;
    look.label = map_label_src::traffic;
    look.text_c = traffic_text_c[cls];
    look.text_r = 3;
    return look;
  }
  if (kind == map_sym_profile_entry) {
    // Both tests check the entry first because it indexes the plan's arrays. An entry outside the
    // plan gets the non-destination colour and no label, as label_text then returns nothing.
    const bool dest = valid_plan_entry(entry) && entry == xfms[0].dest_entry;
    const bool latlon = valid_plan_entry(entry) && xfms[0].fms_type[entry] == nav_type_latlon;
    look.known = true;
    look.cell_c = 3;
    look.cell_r = 2;
    look.swatch_u = 0.125f;
    look.swatch_v = dest ? 0.875f : 0.125f;
    look.label = latlon ? map_label_src::none : map_label_src::plan_entry;
    look.text_r = dest ? 3 : 0;
    return look;
  }
  for (const table_row& row : symbol_table) {
    if (row.kind != kind) continue;
    look.known = true;
    look.cell_c = row.c;
    look.cell_r = row.r;
    look.swatch_u = row.u;
    look.swatch_v = row.v;
    // The negated comparison drops the label at the limit itself and for a NaN range: a fix is
    // labelled at 39.9 nm but not at 40.
    look.label = row.label_below_nm > 0.0f && !(range_nm < row.label_below_nm) ? map_label_src::none : row.label;
    look.text_c = row.tc;
    look.text_r = row.tr;
    return look;
  }
  return look;
}

std::string map_traffic_label(float dh_ft)
{
  std::string number;
  // For example, -250 ft becomes -2.5 and then -2.
  int_to_str(static_cast<int>(std::trunc(dh_ft * 0.01f)), number, 0, sf_plain, 0);
  check_len(number.c_str());
  return number + " FT";
}

void map_symbols_reset_bound()
{
  tex1_bound_now = -1;
  tex2_bound_now = -1;
}

void start_new_tex(int tex1, int tex2)
{
  // An unchanged pair returns with the batch as it is. After map_symbols_end_batch the pair must
  // therefore be reset too, or the next symbol with the same textures finds no open batch and is
  // not drawn.
  if (tex1 == tex1_bound_now && tex2 == tex2_bound_now) return;
  tex1_bound_now = tex1;
  tex2_bound_now = tex2;
  // OpenGL does not allow a texture bind between glBegin and glEnd, so the running batch closes
  // first.
  if ((tex1 >= 0 || tex2 >= 0) && batch_open) {
    glEnd();
    batch_open = false;
  }
  if (tex1 >= 0) tman.bind_ref(tex1, 0, 0);
  if (tex2 >= 0) tman.bind_ref(tex2, 1, 0);
  if (tex1 >= 0 || tex2 >= 0) {
    glBegin(GL_QUADS);
    batch_open = true;
  }
}

void map_symbols_end_batch()
{
  if (batch_open) glEnd();
  batch_open = false;
}

void map_text(const std::string& text, float x, float y, int c, int r, int slot)
{
  if (text.empty()) return;
  start_new_tex(slot_tex(0), slot_tex(slot));
  if (batch_open) plot_label(text, wins.org_x + x, wins.org_y + y, c, r, slot);
}

void HS_icon(int kind, int entry, int item, float x, float y, int label_slot, float range_nm)
{
  const veh_panl_class& rec = veh[0].panl[static_cast<std::size_t>(inst.ins_num)];
  // Rounds the position with the instrument's offset included, then takes the offset off again: x
  // 10.4 with ins_x 100.3 gives 111 - 100.3 = 10.7.
  const float cx = wins.org_x + round_away(x + rec.ins_x) - rec.ins_x;
  const float cy = wins.org_y + round_away(y + rec.ins_y) - rec.ins_y;
  map_symbol_look look = map_symbol_for(kind, entry, range_nm);
  if (!look.known) {
    // The batch is closed before the alert goes out, and the reset makes start_new_tex below bind
    // and open again.
    map_symbols_end_batch();
    map_symbols_reset_bound();
    MACIBM_alert(0, "Bad nav type for map!",
                 inst.ins_type >= 0 && inst.ins_type < ins_enum_count ? ins_path[static_cast<std::size_t>(inst.ins_type)]
                                                                      : "",
                 veh[0].acf_path_rel, "", 0);
    look.cell_c = 2;  // the plain marker's shape
    look.cell_r = 2;
  }

  start_new_tex(slot_tex(0), slot_tex(3));
  // Half of one cell in pixels: a sheet 128 wide gives 128 / 8 = 16.
  const float hw = inst.slot_w[3] / (2.0f * sheet_cells), hh = inst.slot_h[3] / (2.0f * sheet_cells);
  const float u1 = ins_u(3, static_cast<float>(look.cell_c) / sheet_cells);
  const float u2 = ins_u(3, static_cast<float>(look.cell_c + 1) / sheet_cells);
  const float v1 = ins_v(3, static_cast<float>(look.cell_r) / sheet_cells);
  const float v2 = ins_v(3, static_cast<float>(look.cell_r + 1) / sheet_cells);
  const float su = ins_u(0, look.swatch_u), sv = ins_v(0, look.swatch_v);
  const float corners[4][4] = {
      {cx - hw, cy - hh, u1, v1}, {cx - hw, cy + hh, u1, v2}, {cx + hw, cy + hh, u2, v2}, {cx + hw, cy - hh, u2, v1}};
  if (batch_open) {
    for (const auto& k : corners) {
      glMultiTexCoord2f(GL_TEXTURE0, su, sv);
      glMultiTexCoord2f(GL_TEXTURE1, k[2], k[3]);
      glVertex2f(k[0], k[1]);
    }
  }

  if (look.label == map_label_src::none) return;
  const std::string text = label_text(look.label, entry, item);
  if (text.empty()) return;
  start_new_tex(slot_tex(0), slot_tex(label_slot));
  if (!batch_open) return;
  const float gw = inst.slot_w[label_slot] / text_font_columns;
  // Centred under the symbol, with the label's mid-height on the lower edge of the shape cell.
  plot_label(text, cx - gw * static_cast<float>(text.size()) / 2.0f, cy - (inst.slot_h[label_slot] / 2.0f + hh),
             look.text_c, look.text_r, label_slot);
}
