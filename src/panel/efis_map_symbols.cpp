/*
 * Draws the EFIS moving map's symbols and labels as textured quads taken from one sheet.
 * HS_plot_ico projects a map point with efis_map_offset, drops it if it falls outside the box,
 * snaps it to whole pixels, picks a sheet cell by kind and passes the label text on to
 * HS_plot_str. Two sheet layouts exist, and is_argus chooses between them from the current
 * instrument in inst. Both drawing functions emit bare vertices, so a GL_QUADS batch must be open
 * with the sheet bound before either is called, and it is still open when they return.
 */
#include "panel/efis_map_symbols.h"

#include <GL/gl.h>

#include <cmath>
#include <cstddef>
#include <cstring>

#include "acdraw/panel_paths.h"
#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "panel/efis_map.h"
#include "panel/ins_enum.h"
#include "panel/ins_prims_common.h"
#include "panel/inst_class.h"
#include "shell/alerts.h"
#include "ui/wins.h"
#include "utl/check_len.h"
#include "utl/number_text.h"
#include "veh/veh.h"

namespace {

inline constexpr int sheet_slot = 2;
inline constexpr float kt_per_ms = 1.9438444f;
inline constexpr float ft_per_m = 3.2808399f;
inline constexpr float label_range_navaid = 80.0f;
inline constexpr float label_range_fix = 40.0f;
inline constexpr std::size_t label_buffer_size = 500;
inline constexpr float icon_half = 8.0f;      // 16 x 16 pixel symbols
inline constexpr float label_below = 11.0f;   // label's lower edge under the symbol centre
inline constexpr float speed_above = 7.0f;    // target speed label's lower edge above it
inline constexpr float glyph_w = 4.0f, glyph_h = 6.0f;
inline constexpr float argus_glyph_h = 12.0f;
inline constexpr float glyph_rows = 72.0f;
inline constexpr float glyph_col_w = 6.0f;
inline constexpr float glyph_col_u[3] = {456.0f, 486.0f, 492.0f};

// One buffer serves every label that copy_label formats, so a returned pointer holds its text only
// until the next call; HS_plot_ico draws the speed label before it composes the height label.
char label_buffer[label_buffer_size] = {};

struct icon_row {
  int kind;
  int c, r;
  int colour;  // label colour
};

// The cell and label colour of each kind on the panel maps.
constexpr icon_row icon_table[] = {
    {efis_sym_airport, 1, 8, 0}, {efis_sym_ndb, 0, 5, 0},        {efis_sym_vor, 1, 6, 0},
    {efis_sym_fix, 3, 5, 0},     {efis_sym_ship, 0, 7, 0},       {45, 0, 2, 0},
    {46, 1, 2, 0},               {47, 2, 2, 0},                  {48, 0, 3, 1},
    {49, 1, 3, 1},               {50, 2, 3, 1},                  {51, 0, 4, 2},
    {52, 1, 4, 2},               {53, 2, 4, 2},                  {efis_sym_target, 0, 1, 0},
    {efis_sym_target_sel, 1, 1, 2}, {efis_sym_missile, 2, 1, 0},
};

// The icon column of each kind on the mission map.
struct argus_row {
  int kind, column;
};
// Traffic, target, missile and ship kinds have no column here, so on this map they end in
// bad_kind.
constexpr argus_row argus_table[] = {
    {efis_sym_own, 0}, {efis_sym_airport, 2}, {efis_sym_vor, 3}, {efis_sym_ndb, 4}, {efis_sym_fix, 9}};

bool is_argus() { return inst.ins_type == inst_EFIS_argus; }

// Sheet fraction f across (u) or g up (v) to texture coordinates.
float su(float f) { return ins_u(sheet_slot, f); }
float sv(float g) { return ins_v(sheet_slot, g); }

void vertex(float u, float v, float x, float y)
{
  glTexCoord2f(u, v);
  glVertex2f(x, y);
}

// Halves move away from zero on both sides: 2.5 gives 3 and -2.5 gives -3, where a plain floor(v +
// 0.5) would give -2.
float round_away(float v) { return v < 0.0f ? -std::floor(-v + 0.5f) : std::floor(v + 0.5f); }

void bad_kind()
{
  const std::string path =
      inst.ins_type >= 0 && inst.ins_type < ins_enum_count ? ins_path[static_cast<std::size_t>(inst.ins_type)] : "";
  MACIBM_alert(0, "Bad nav type for map!", path, veh.empty() ? std::string() : veh[0].acf_path_rel, "", 0);
}

const char* copy_label(const std::string& text)
{
  std::strncpy(label_buffer, text.c_str(), label_buffer_size - 1);
  // strncpy leaves no terminator when the text fills the buffer, so the last byte is set here;
  // longer labels are cut to 499 characters.
  label_buffer[label_buffer_size - 1] = '\0';
  return label_buffer;
}

std::string number_text(int v)
{
  std::string s;
  int_to_str(v, s, 0, sf_plain, 0);
  check_len(s.c_str());
  return s;
}

// An upright quad of the cell from (u1, v1) to (u2, v2) around (X, Y),
// turned by angle degrees counter-clockwise.
void cell_quad(float X, float Y, float hw, float hh, float u1, float v1, float u2, float v2, float angle)
{
  const float a = angle * 0.017453293f, c = std::cos(a), s = std::sin(a);
  const auto at = [&](float dx, float dy, float u, float v) { vertex(u, v, X + dx * c - dy * s, Y + dx * s + dy * c); };
  at(-hw, -hh, u1, v1);
  at(-hw, hh, u1, v2);
  at(hw, hh, u2, v2);
  at(hw, -hh, u2, v1);
}

}  // namespace

int efis_glyph(char c)
{
  // '7' gives 8 and 'C' gives 13; lower-case letters match neither range nor the punctuation and
  // become the blank cell 0.
  if (c >= '0' && c <= '9') return 1 + (c - '0');
  if (c >= 'A' && c <= 'Z') return 11 + (c - 'A');
  static constexpr char punct[] = "%()-_+=|:<.>,/`*";
  // strchr also finds the terminator, so '\0' is ruled out first; it would otherwise yield 53, one
  // past the last glyph. A '.' is at position 10 and gives 47.
  const char* p = c != '\0' ? std::strchr(punct, c) : nullptr;
  return p != nullptr ? 37 + static_cast<int>(p - punct) : 0;
}

std::string efis_station_label(int kind, int index, float range_nm)
{
  const auto in = [&](std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; };
  switch (kind) {
    case efis_sym_airport: return in(vec_apt.size()) ? vec_apt[static_cast<std::size_t>(index)].icao : "";
    case efis_sym_ndb:
    case efis_sym_vor:
      // The comparison is strict, so at exactly 80 nm the station names are already gone; a bad
      // index also gives an empty label.
      return range_nm < label_range_navaid && in(vec_nav.size()) ? vec_nav[static_cast<std::size_t>(index)].id : "";
    case efis_sym_fix:
      return range_nm < label_range_fix && in(vec_fix.size()) ? vec_fix[static_cast<std::size_t>(index)].id : "";
    default: return "";
  }
}

std::string efis_height_label(float dh_ft)
{
  // Truncation treats above and below alike: 1950 ft gives 19 and -250 ft gives -2, and less than
  // 100 ft either way reads 0.
  return number_text(static_cast<int>(std::trunc(dh_ft * 0.01f))) + " FT";
}

void HS_plot_str(float x, float y, const char* text, int colour)
{
  const std::size_t n = text != nullptr ? std::strlen(text) : 0;
  if (n == 0) return;
  // Half of n glyphs 4 pixels wide is 2n, so five characters start 10 pixels left of x and end 10
  // right of it.
  float x0 = x - 2.0f * static_cast<float>(n);
  const bool argus = is_argus();
  const float U = glyph_col_u[colour >= 0 && colour <= 2 ? colour : 0] / efis_sheet_w;
  const float U2 = U + glyph_col_w / efis_sheet_w;
  for (std::size_t k = 0; k < n; ++k, x0 += glyph_w) {
    const int g = efis_glyph(text[k]);
    if (argus) {
      const float u = 4.0f * static_cast<float>(g) / efis_argus_sheet_w;
      const float u2 = 4.0f * static_cast<float>(g + 1) / efis_argus_sheet_w;
      vertex(su(u), sv(0.0f), x0, y);
      vertex(su(u), sv(0.5f), x0, y + argus_glyph_h);
      vertex(su(u2), sv(0.5f), x0 + glyph_w, y + argus_glyph_h);
      vertex(su(u2), sv(0.0f), x0 + glyph_w, y);
      continue;
    }
    // The glyphs lie a quarter turn round on the sheet.
    const float V = static_cast<float>(g) / glyph_rows, V2 = static_cast<float>(g + 1) / glyph_rows;
    // u runs down each glyph and v runs along the text, so the lower edge takes U2 and the upper
    // edge U.
    vertex(su(U2), sv(V), x0, y);
    vertex(su(U), sv(V), x0, y + glyph_h);
    vertex(su(U), sv(V2), x0 + glyph_w, y + glyph_h);
    vertex(su(U2), sv(V2), x0 + glyph_w, y);
  }
}

void HS_plot_ico(int kind, int index, float x, float z, float left, float bottom, float right, float top,
                 float range_nm, int target)
{
  float sx = 0.0f, sy = 0.0f;
  efis_map_offset(x, z, &sx, &sy);
  if (sx < left || sx > right || sy < bottom || sy > top) return;
  if (veh.empty() || inst.ins_num < 0 || static_cast<std::size_t>(inst.ins_num) >= veh[0].panl.size()) return;
  const veh_panl_class& rec = veh[0].panl[static_cast<std::size_t>(inst.ins_num)];
  // The instrument's position is added before rounding and removed after it, so the sum lands on a
  // whole pixel: sx 10.3 with ins_x 100.5 rounds 110.8 to 111 and leaves 10.5.
  const float X = wins.org_x + round_away(sx + rec.ins_x) - rec.ins_x;
  const float Y = wins.org_y + round_away(sy + rec.ins_y) - rec.ins_y;

  if (is_argus()) {
    for (const argus_row& a : argus_table) {
      if (a.kind != kind) continue;
      // Icons begin at 212, right where the 53 font cells of 4 units end.
      const float u1 = (212.0f + 12.0f * static_cast<float>(a.column)) / efis_argus_sheet_w;
      const float u2 = u1 + 12.0f / efis_argus_sheet_w;
      cell_quad(X, Y, 6.0f, 12.0f, su(u1), sv(0.0f), su(u2), sv(1.0f), 0.0f);
      // Range 0 passes the label limits, so this map names stations and fixes at any zoom.
      HS_plot_str(X, Y - label_below, efis_station_label(kind, index, 0.0f).c_str(), 0);
      return;
    }
    bad_kind();
    return;
  }

  const icon_row* row = nullptr;
  for (const icon_row& r : icon_table)
    if (r.kind == kind) row = &r;
  if (row == nullptr) {
    bad_kind();
    return;
  }
  const bool aircraft = kind >= efis_sym_traffic_first && kind <= efis_sym_target_sel;
  const bool slot_ok = aircraft && index >= 0 && static_cast<std::size_t>(index) < flt.size();
  if (slot_ok) {
    const flt_class& o = flt[static_cast<std::size_t>(index)];
    if (target == 1)
      HS_plot_str(X, Y + speed_above,
                  copy_label(number_text(static_cast<int>(o.groundspeed * kt_per_ms)) + " KT"), row->colour);
    HS_plot_str(X, Y - label_below, copy_label(efis_height_label((o.ele_mtr - flt[0].ele_mtr) * ft_per_m)),
                row->colour);
  }
  const float u1 = (392.0f + 16.0f * static_cast<float>(row->c)) / efis_sheet_w;
  const float u2 = u1 + 16.0f / efis_sheet_w;
  const float v1 = (144.0f + 16.0f * static_cast<float>(row->r)) / efis_sheet_h;
  const float v2 = v1 + 16.0f / efis_sheet_h;
  const bool turned = target == 1 && (kind == efis_sym_target || kind == efis_sym_target_sel) && slot_ok;
  if (turned) {
    // A turned symbol leaves the batch so that nothing else turns with it.
    glEnd();
    glBegin(GL_QUADS);
    // The angle is relative to the user's heading: a target pointing 30 degrees further right
    // gives -30, a clockwise turn.
    cell_quad(X, Y, icon_half, icon_half, su(u1), sv(v1), su(u2), sv(v2),
              flt[0].psi - flt[static_cast<std::size_t>(index)].psi);
    glEnd();
    glBegin(GL_QUADS);
  } else {
    cell_quad(X, Y, icon_half, icon_half, su(u1), sv(v1), su(u2), sv(v2), 0.0f);
  }
  if (!aircraft) HS_plot_str(X, Y - label_below, efis_station_label(kind, index, range_nm).c_str(), 0);
}
