/*
 * Draws and edits one body in the same pass: a call lays out the controls, applies the mouse to
 * the points and draws the result. BODY_update limits the counts, draws the tabs and hands over to
 * the section screen here or to BODY_plan_views. The section screen shows one station per card;
 * the first half of a station's points is edited there and the second half is derived by
 * mirroring. The state in st outlives a change of body, so indices kept in it are clamped or
 * tested against the body at hand before use. A drag opens its undo command on the click, and
 * station_cards completes it on release.
 */
#include "hwr_body_editor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hwr_body_import.h"
#include "hwr_body_radius.h"
#include "hwr_body_views.h"
#include "hwr_settings.h"
#include "hwr_undo.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_scissors.h"
#include "ui/btn_double_click.h"
#include "ui/btn_mouse.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_text_field.h"
#include "ui/btn_textlist.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

// Part indices: misc bodies run from 57 to 76, nacelles from 77 to 84, and fairings start at 85.
// The ranges must stay contiguous, because the tests below use the start of one as the end of the
// one before.
constexpr int weapon_body = 24, fuselage = 56, first_misc = 57, first_nacelle = 77, first_fairing = 85;
constexpr int max_stations = 20, cards_scroll_from = 12;
constexpr int col_outline = 54;

// Screen state shared by every body and window.
struct section_state {
  // The station shown on the leftmost card.
  int s_os = 0;
  // The selected point of each station, which the card's X and Y fields edit.
  int r_use[max_stations] = {};
  // Distance in feet from the grabbed point to the mouse at the click. Subtracting it during the
  // drag keeps the point from jumping to the mouse.
  float x_os_ft = 0.0f, y_os_ft = 0.0f;
  bool did_drag = false;
  int drag_station = -1;
  // A station number, not a copy of its points; -1 until one is chosen.
  int copied = -1;
  // One remembered choice per kind of body. 99 lies past the end of each list, so body_data brings
  // it down to the last entry, such as index 19 of the 20 misc bodies.
  int src = 99, src_0 = 99, src_1 = 99;
};
section_state st;

std::string tr(const char* t) { return UTL_translate_string(t); }

// These return references, so callers both read and write through them. Index 0 is lateral, 1
// vertical and 2 lengthwise.
float& X(veh_part_class& b, int s, int r) { return b.geo_xyz[s][r][0]; }
float& Y(veh_part_class& b, int s, int r) { return b.geo_xyz[s][r][1]; }
float& Z(veh_part_class& b, int s, int r) { return b.geo_xyz[s][r][2]; }

float screen_width() { return static_cast<float>(wins.draw_dx) / wins.ui_scale; }

// Halves go away from zero.
float round_px(float v) { return std::round(v); }

void body_data(veh_part_class& b, int part_index)
{
  if (BTN_action(153.0f, 16.0f, 0.0f, 0, 1, tr("RESET EDITING OFFSETS (arrows and +/- to change)"), "-")) {
    hwr_stg.sect_pan_x = hwr_stg.sect_pan_y = 0.0f;
    hwr_stg.sect_zoom = 1.0f;
  }
  BTN_flt_range(90.0f, 455.0f, &b.part_cd, 4, 3, 0.0f, 9.999f, tr("body coeff of drag|(based on BODY FRONTAL AREA)"),
                nullptr);
  BTN_int_range(90.0f, 605.0f, &b.s_dim, 2, 3, max_stations, tr("number stations|#"));
  // The user edits points per side, and writing back twice that number keeps r_dim even, as the
  // mirroring needs. An r_dim of 15 gives 7 per side and becomes 14.
  int radii = b.r_dim / 2;
  BTN_int_range(90.0f, 555.0f, &radii, 2, 5, 9, tr("number radii/side|#"));
  b.r_dim = 2 * radii;
  BTN_xyz(90.0f, 505.0f, &b.part_rad, 0.0f, 999.99f, tr("body radius|(--)"), '-', 5, 2, nullptr);

  struct source {
    int first, count;
    int* remembered;
  };
  // A null remembered pointer means that this kind of body has no list to copy from, as for the
  // fuselage and the weapon.
  source from{0, 0, nullptr};
  if (part_index >= first_misc && part_index < first_nacelle) from = {first_misc, 20, &st.src};
  if (part_index >= first_nacelle && part_index < first_fairing) from = {first_nacelle, 8, &st.src_0};
  if (part_index >= first_fairing && part_index < veh_parts) from = {first_fairing, 10, &st.src_1};
  if (from.remembered == nullptr) return;
  std::string items;
  for (int k = 1; k <= from.count; ++k) items += (k > 1 ? "-" : "") + std::to_string(k);
  *from.remembered = std::min(*from.remembered, from.count - 1);
  if (BTN_textlist(240.0f, 555.0f, from.remembered, tr("copy geo from part #"), items, '-')) {
    copy_body(from.first + *from.remembered, &b);
    // Set after the copy, which replaces the whole part record, including this flag; a source that
    // is switched off would otherwise switch this body off.
    b.part_specs_eq = 1;
  }
}

void body_location(veh_part_class& b, int part_index)
{
  if (wins.cur_win == 612 || wins.cur_win == 613) {
    BTN_xyz(350.0f, 555.0f, &b.part_z, -999.99f, 999.99f, tr("long arm|(--)"), 'z', 5, 2, nullptr);
    BTN_xyz(350.0f, 505.0f, &b.part_x, -999.99f, 999.99f, tr("lat arm|(--)"), 'x', 5, 2, nullptr);
    BTN_xyz(350.0f, 455.0f, &b.part_y, -999.99f, 999.99f, tr("vert arm|(--)"), 'y', 5, 2, nullptr);
  }
  if (part_index == weapon_body) return;
  BTN_flt_range(510.0f, 555.0f, &b.part_psi, 5, 2, -999.99f, 999.99f, tr("heading offset|(deg)"), nullptr);
  BTN_flt_range(510.0f, 505.0f, &b.part_the, 5, 2, -999.99f, 999.99f, tr("pitch offset|(deg)"), nullptr);
  BTN_flt_range(510.0f, 455.0f, &b.part_phi, 5, 2, -999.99f, 999.99f, tr("roll offset|(deg)"), nullptr);
}

void body_texture(veh_part_class& b, int part_index)
{
  if (part_index != weapon_body) BTN_bool(810.0f, 605.0f, &b.part_tex, tr("use second aircraft texture|for this part"), 0);
  struct field {
    float x, y;
    float* v;
    const char* label;
  };
  const field fields[] = {
      {700, 555, &b.bot_t2, "texture top|(ratio, left side of part)"},  {670, 505, &b.bot_s1, "left|"},
      {730, 505, &b.bot_s2, "|right (ratio)"},                           {700, 455, &b.bot_t1, "texture bot|(ratio, left side of part)"},
      {890, 555, &b.top_t2, "texture top|(ratio, right side of part)"}, {860, 505, &b.top_s1, "left|"},
      {920, 505, &b.top_s2, "|right (ratio)"},                           {890, 455, &b.top_t1, "texture bot|(ratio, right side of part)"},
  };
  for (const field& f : fields) BTN_flt_range(f.x, f.y, f.v, 4, 3, 0.0f, 1.0f, tr(f.label), nullptr);
}

// Reshapes a station into an ellipse that keeps its present half width and height. The half width
// is read from the point a quarter of the way round and the height from the top and bottom points,
// all before the loop overwrites them. Locked points stay where they are. Two points or fewer
// would make the angle step divide by zero, hence the early return.
void ellipse_station(veh_part_class& b, int s)
{
  const int n = b.r_dim, half = n / 2;
  if (n <= 2) return;
  const float yc = b.smoothit_ret_y_center(s);
  const float a = X(b, s, (n - 2) / 4), hb = (Y(b, s, 0) - Y(b, s, (n - 2) / 2)) / 2.0f;
  for (int r = 0; r < n; ++r) {
    if (b.locked[s][r] != 0) continue;
    // Top and bottom exist once per side, so the second half steps back one to repeat the bottom
    // angle. With 18 points, r = 8 and r = 9 both give i = 8, which is 180 degrees, and r = 17
    // gives i = 16, back at the top.
    const int i = r < half ? r : r - 1;
    const double t = 2.0 * M_PI * i / (n - 2);
    X(b, s, r) = static_cast<float>(a * std::sin(t));
    Y(b, s, r) = static_cast<float>(yc + hb * std::cos(t));
  }
}

// Makes room after station s and fills it with a copy of the points of s. The caller must have
// checked that s_dim is below max_stations.
void insert_station(veh_part_class& b, int s)
{
  UNDO_BeginCommand("Insert Station.");
  ++b.s_dim;
  // Runs from the tail forward so that no station is overwritten before it has been moved.
  // Inserting after station 2 of 5 moves 4 to 5 and 3 to 4, then 3 receives the copy of 2.
  for (int d = b.s_dim - 1; d > s + 1; --d)
    for (int r = 0; r < b.r_dim; ++r)
      for (int k = 0; k < 3; ++k) b.geo_xyz[d][r][k] = b.geo_xyz[d - 1][r][k];
  for (int r = 0; r < b.r_dim; ++r)
    for (int k = 0; k < 3; ++k) b.geo_xyz[s + 1][r][k] = b.geo_xyz[s][r][k];
  UNDO_CompleteCommand();
}

// Derives the second half of a station from the first, locks included. Point r pairs with n - 1 -
// r, so with 18 points 0 pairs with 17 and 8 with 9. An edit to the second half alone does not
// survive this call.
void mirror_station(veh_part_class& b, int s)
{
  const int n = b.r_dim, half = n / 2;
  for (int r = 0; r < half; ++r) {
    X(b, s, n - 1 - r) = -X(b, s, r);
    Y(b, s, n - 1 - r) = Y(b, s, r);
    Z(b, s, n - 1 - r) = Z(b, s, r);
    b.locked[s][n - 1 - r] = b.locked[s][r];
  }
  // The first and last points of the edited half are the top and bottom, which lie on the
  // centreline.
  if (half > 0) X(b, s, 0) = X(b, s, half - 1) = 0.0f;
}

// A card edit field opens its own command when the user starts changing
// it; the card completes it in the same frame.
// The fields stand a card's pitch apart, too close for a label beside
// them: the command's name says what each edits.
void card_field(float x, float y, float* v, const char* name)
{
  if (BTN_xyz(x, y, v, 1, "", '-', 5, 2, name) != 0) UNDO_CompleteCommand();
}

// A click in the card selects the nearest point of the first half, however far away it is, and
// starts the drag; while the button stays down, later frames move that point. A double click also
// toggles its lock.
void drag_in_card(veh_part_class& b, int s, float cx, float scale)
{
  const int half = b.r_dim / 2;
  const float mx = BTN_mouse_x(), my = BTN_mouse_y();
  const btn_hit hit = BTN_hit_box(cx, body_grid_cy - body_grid_half, cx + body_card_w, body_grid_cy + body_grid_half);
  // Undoes the card's origin, pan and scale to turn the mouse position into feet in the body's own
  // axes.
  const float x_ft = (mx - cx - hwr_stg.sect_pan_x - 2.0f) / scale;
  const float y_ft = (my - body_grid_cy - hwr_stg.sect_pan_y + 2.0f) / scale;
  if (hit.clicked) {
    st.did_drag = true;
    st.drag_station = s;
    UNDO_BeginCommand("Edit point.");
    float best = 9.9e9f;
    for (int r = 0; r < half; ++r) {
      const float d = std::hypot(x_ft - X(b, s, r), y_ft - Y(b, s, r));
      if (d < best) {
        best = d;
        st.r_use[s] = r;
      }
    }
    st.x_os_ft = x_ft - X(b, s, st.r_use[s]);
    st.y_os_ft = y_ft - Y(b, s, st.r_use[s]);
    if (BTN_double_clicked()) b.locked[s][st.r_use[s]] = b.locked[s][st.r_use[s]] != 0 ? 0 : 1;
    BTN_consume_click();
  }
  // This runs for each card in a frame, so the station test keeps a drag that has strayed over a
  // neighbouring card on the station where it began.
  if (!st.did_drag || st.drag_station != s || BTN_mouse_down() == 0) return;
  const int r = std::clamp(st.r_use[s], 0, std::max(half - 1, 0));
  // The end stations close the body: the whole edited half collapses to one centreline point at
  // the height of the mouse.
  if (s == 0 || s == b.s_dim - 1) {
    for (int k = 0; k < half; ++k) {
      X(b, s, k) = 0.0f;
      Y(b, s, k) = y_ft;
    }
    return;
  }
  X(b, s, r) = x_ft - st.x_os_ft;
  Y(b, s, r) = y_ft - st.y_os_ft;
  // Keeps point 0 as the top. If the top is dragged to -1 while the bottom is at 0, the heights
  // are exchanged and the order holds.
  if (half > 0 && Y(b, s, 0) < Y(b, s, half - 1)) std::swap(Y(b, s, 0), Y(b, s, half - 1));
}

void draw_card_outline(veh_part_class& b, int s, float cx, float scale)
{
  OGL_scissors(cx, body_grid_cy - body_grid_half, body_card_w, 2.0f * body_grid_half);
  float px = 0.0f, py = 0.0f;
  for (int r = 0; r < b.r_dim / 2; ++r) {
    const float x = cx + hwr_stg.sect_pan_x + round_px(scale * X(b, s, r));
    const float y = body_grid_cy + hwr_stg.sect_pan_y + round_px(scale * Y(b, s, r));
    if (b.locked[s][r] != 0)
      OGL_fillrect(col_outline, 1.0f, x - 2.0f, y - 2.0f, 5.0f, 5.0f);
    else
      OGL_framerect(col_outline, 1.0f, x - 2.0f, y - 2.0f, 5.0f, 5.0f);
    if (r > 0) OGL_line(col_outline, 1.0f, px, py, x, y);
    px = x;
    py = y;
  }
  OGL_scissors_end();
}

// One station's column of controls. The fields and buttons change the points first, then the drag,
// then the outline is drawn, and mirroring comes last so that it carries over whatever this frame
// changed.
void station_card(veh_part_class& b, int s, int k, bool last_on_screen)
{
  const float cx = body_card_x0 + body_card_pitch * static_cast<float>(k);
  const float scale = BODY_card_scale(b);
  OGL_framerect(col_outline, 0.5f, cx, body_grid_cy - body_grid_half, body_card_w, 2.0f * body_grid_half);
  OGL_line(col_outline, 0.5f, cx, body_grid_cy, cx + body_card_w, body_grid_cy);
  // The selection may date from a body with more points, so it is limited to this one's first
  // half.
  const int r = std::clamp(st.r_use[s], 0, std::max(b.r_dim / 2 - 1, 0));
  card_field(cx + 10.0f, 142.0f, &X(b, s, r), "Edit X");
  card_field(cx + 10.0f, 100.0f, &Y(b, s, r), "Edit Y");
  const float z_before = Z(b, s, 0);
  card_field(cx + 10.0f, 377.0f, &Z(b, s, 0), "Edit Z");
  // Only point 0 has a Z field. The other points move by the same difference, so a slanted station
  // keeps its slant: changing 3.0 to 3.5 adds 0.5 to each.
  if (Z(b, s, 0) != z_before)
    for (int n = 1; n < b.r_dim; ++n) Z(b, s, n) += Z(b, s, 0) - z_before;
  if (BTN_action(cx + 34.0f, 69.0f, 0.0f, 0, 1, tr("ELLIPSE"), "-")) ellipse_station(b, s);
  // The last station has no following one to insert before, and a body at max_stations has no
  // room.
  if (!last_on_screen && b.s_dim < max_stations && s < b.s_dim - 1 &&
      BTN_action(cx + 75.0f, 49.0f, 0.0f, 0, 1, tr("INSERT"), "-"))
    insert_station(b, s);
  if (BTN_hit_box(cx + 5.0f, 187.0f, cx + 65.0f, 207.0f).clicked) {
    // The right part of the box copies to the next station and the left part to the previous one.
    // At either end the clamp makes the station its own target, which leaves its points as they
    // were.
    const int to = std::clamp(BTN_mouse_x() >= cx + 45.0f ? s + 1 : s - 1, 0, b.s_dim - 1);
    copy_station(b, s, to);
    BTN_consume_click();
  }
  if (BTN_hit_box(cx + 5.0f, 167.0f, cx + 65.0f, 187.0f).clicked) {
    // The left part remembers this station and the right part pastes the remembered one. Since
    // only its number is kept, pasting reads that station from the body now shown, which may have
    // fewer stations.
    if (BTN_mouse_x() < cx + 45.0f)
      st.copied = s;
    else if (st.copied != -1 && st.copied < b.s_dim)
      copy_station(b, st.copied, s);
    BTN_consume_click();
  }
  drag_in_card(b, s, cx, scale);
  draw_card_outline(b, s, cx, scale);
  mirror_station(b, s);
}

void station_cards(veh_part_class& b)
{
  if (b.s_dim > cards_scroll_from) {
    if (BTN_hit_box(18.0f, 269.0f, 38.0f, 289.0f).clicked) --st.s_os;
    if (BTN_hit_box(wins.box_dx - 38.0f, 269.0f, wins.box_dx - 18.0f, 289.0f).clicked) ++st.s_os;
  }
  // Also returns the offset to 0 for bodies of 12 stations or fewer. With 15 stations it runs from
  // 0 to 3.
  st.s_os = std::clamp(st.s_os, 0, std::max(0, b.s_dim - cards_scroll_from));
  // Whole cards that fit across the window: a width of 1024 gives 12.
  const int cards = static_cast<int>((screen_width() - 60.0f) / body_card_pitch);
  for (int k = 0; k < cards; ++k) {
    const int s = st.s_os + k;
    if (s < 0 || s >= b.s_dim) continue;
    station_card(b, s, k, k == cards - 1);
  }
  // Done after all cards have run, so one press and release makes a single undo step, however many
  // frames it took.
  if (st.did_drag && BTN_mouse_down() == 0) {
    st.did_drag = false;
    st.drag_station = -1;
    UNDO_CompleteCommand();
  }
  // Taken once before any point is limited. Where the body has no radius of its own this is its
  // largest extent, and changing points during the loop must not shrink it.
  const float R = HWR_body_radius(b);
  for (int s = 0; s < b.s_dim; ++s)
    for (int r = 0; r < b.r_dim; ++r) {
      // The first half may not cross to the negative side, nor the second half to the positive.
      X(b, s, r) = r < b.r_dim / 2 ? std::clamp(X(b, s, r), 0.0f, R) : std::clamp(X(b, s, r), -R, 0.0f);
      Y(b, s, r) = std::clamp(Y(b, s, r), -R, R);
    }
}

void section_view(veh_part_class& b, int part_index, float top)
{
  const bool weapon = part_index == weapon_body;
  const float W = wins.box_dx;
  BTN_subwin(0.0f, 18, 10.0f, 34.0f, W - 20.0f, 392.0f,
             tr(weapon ? "CROSS-SECTIONS, ALL STATIONS WITH RESPECT TO THE CENTER OF GRAVITY!"
                       : "CROSS-SECTIONS (Double-click on a node to 'LOCK' it, preventing smoothing operations from "
                         "moving that node)"),
             nullptr, nullptr);
  const float upper = top - 60.0f - 436.0f;
  BTN_subwin(0.0f, 18, 10.0f, 436.0f, 270.0f, upper, tr("BODY DATA"), nullptr, nullptr);
  BTN_subwin(0.0f, 18, 290.0f, 436.0f, 320.0f, upper, tr("BODY LOCATION"), nullptr, nullptr);
  BTN_subwin(0.0f, 18, 620.0f, 436.0f, W - 630.0f, upper, tr("BODY TEXTURE"), nullptr, nullptr);
  if (!weapon) {
    if (BTN_action(830.0f, top - 32.0f, 0.0f, 0, 1, tr("Import Weapon Body"), "-")) import_wepn(part_index);
    if (BTN_action(951.0f, top - 32.0f, 0.0f, 0, 1, tr("Import Aircraft Body"), "-")) import_part(part_index);
    // Read before the checkbox can change it, so ticking or clearing the box alters the rest of
    // the screen from the next frame on.
    const bool existed = b.part_specs_eq != 0;
    // Fairings get a null label and so no checkbox.
    const char* exists_label = part_index == fuselage ? "|-aircraft has fuselage (might be no for flying wings)"
                               : part_index < first_nacelle
                                   ? "|-aircraft has this external fuel tank, float, or other external body"
                               : part_index < first_fairing ? "|-aircraft has a nacelle over this engine"
                                                            : nullptr;
    if (exists_label != nullptr) BTN_xbyt(300.0f, top - 40.0f, &b.part_specs_eq, tr(exists_label));
    if (!existed) return;
    if (part_index >= 0 && part_index < veh_parts)
      BTN_enterstring(732.0f, 13.0f, &veh[0].acf_part_descrip[part_index].str(), 40, tr("-part description:"), 280.0f,
                      0);
  }
  body_data(b, part_index);
  body_location(b, part_index);
  body_texture(b, part_index);
  station_cards(b);
}

}  // namespace

// The static is shared by all bodies, so the chosen tab stays when another body is opened.
int& BODY_edit_view()
{
  static int view = 0;
  return view;
}

// At zoom 1 the body radius spans the card's width: a radius of 3.5 ft gives 20 pixels per foot.
float BODY_card_scale(const veh_part_class& part)
{
  return body_card_w / HWR_body_radius(part) * hwr_stg.sect_zoom;
}

void BODY_update(veh_part_class& part, int part_index, float tab_dy)
{
  HWR_set_undo_body(&part);
  // The loops below index geo_xyz with these counts, so values beyond the arrays are cut back
  // before anything is drawn.
  part.s_dim = std::clamp(part.s_dim, 0, part_sections);
  part.r_dim = std::clamp(part.r_dim, 0, part_points);
  // Tab rows are 32 high, so a tab_dy of 64 puts this screen's tabs on row 2, below the window's
  // own rows 0 and 1.
  const int rows = static_cast<int>(std::lround(tab_dy / 32.0f));
  const float top = wins.box_dy - 32.0f * static_cast<float>(rows);
  const char* tabs[] = {"Section", "Top/Bottom", "Front/Back"};
  for (int i = 0; i < 3; ++i) BTN_tab(i, rows, &BODY_edit_view(), i, tr(tabs[i]));
  if (BODY_edit_view() == 0)
    section_view(part, part_index, top);
  else
    BODY_plan_views(part, BODY_edit_view(), tab_dy, top);
}
