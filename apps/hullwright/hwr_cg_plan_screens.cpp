// The weight-and-balance planner's two tabs: the stations' ranges and
// places, and the plot of every loading with a test loading on it.
#include <string>

#include "hwr_cg_plan.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_string.h"
#include "ui/btn_frame.h"
#include "ui/btn_number.h"
#include "ui/btn_text_field.h"
#include "ui/btn_window.h"
#include "ui/wins.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

constexpr int col_text = 52, col_frame = 61, col_dot = 63, col_test = 68;

std::string tr(const char* t) { return UTL_translate_string(t); }

// Stations 0 and 1 follow the craft's own data. Station 0 has equal least and greatest weights, so
// it contributes exactly the empty weight, while fuel runs from nothing to full tanks. The fuel
// station's z_ref is not touched here and stays as the user entered it.
void set_fixed_stations(veh_class& v)
{
  v.cgpt[0].w_min = v.cgpt[0].w_max = v.acf_m_empty;
  v.cgpt[0].z_ref = v.acf_cgZ;
  v.cgpt[0].name = "empty craft";
  v.cgpt[1].w_min = 0.0f;
  v.cgpt[1].w_max = v.acf_m_fuel_max_tot;
  v.cgpt[1].name = "fuel";
}

}  // namespace

void veh_class::CGPLAN_update1()
{
  // The rows below index all veh_cgpts stations, so a shorter list is extended first; resize keeps
  // the entries already there.
  if (cgpt.size() < static_cast<std::size_t>(veh_cgpts)) cgpt.resize(veh_cgpts);
  BTN_subwin(32.0f, 16, -1.0f, -1.0f, -1.0f, -1.0f, "", nullptr, nullptr);
  const float mid = wins.box_dx / 2.0f, top = wins.box_dy;
  const char* lines[] = {
      "Enter the min and max weight of the passengers, fuel, cargo, etc. that you expect to carry here.",
      "Also enter the longitudinal location of each item you expect to carry.",
      "Then go to the next tab over to see the range of weight and balance you will see in flight!"};
  for (int i = 0; i < 3; ++i)
    OGL_string(col_text, mid, top - 80.0f - 10.0f * static_cast<float>(i), tr(lines[i]), 0.0f, charset_prop,
               just_center);
  // Refreshed on each draw before the rows, so a change to the craft's empty weight, CG or fuel
  // capacity shows at once. Whatever the rows leave in these derived fields lasts only until the
  // next draw.
  set_fixed_stations(*this);
  for (int k = 0; k < veh_cgpts; ++k) {
    cgpt_class& c = cgpt[static_cast<std::size_t>(k)];
    // Rows run down the window 50 apart, from 600 for station 0 to 250 for station 7.
    const float y = 600.0f - 50.0f * static_cast<float>(k);
    BTN_flt(200.0f, y, &c.w_min, 9, 1, 0, tr("min weight"));
    BTN_flt(310.0f, y, &c.w_max, 9, 1, 0, tr("|max weight"));
    BTN_flt(500.0f, y, &c.z_ref, 5, 2, 1, tr("|long location"));
    BTN_enterstring(620.0f, y, &c.name, 40, tr("|load type"), 200.0f, 0);
  }
}

void veh_class::CGPLAN_update2()
{
  static bool inited = false;
  if (cgpt.size() < static_cast<std::size_t>(veh_cgpts)) cgpt.resize(veh_cgpts);
  // The plot needs the empty weight and fuel range even if the other tab has not been drawn yet.
  // The flag is static, so this happens once per run of the program, and later refreshes come from
  // CGPLAN_update1.
  if (!inited) {
    set_fixed_stations(*this);
    inited = true;
  }
  // The left 270 units are kept for the text and the entry fields. CG runs along x and weight
  // along y.
  const float box[4] = {270.0f, 20.0f, wins.box_dx - 20.0f, wins.box_dy - 72.0f};
  const float px1 = box[0], py1 = box[1], px2 = box[2], py2 = box[3];
  BTN_subwin(32.0f, 16, -1.0f, -1.0f, px1 - 30.0f, -1.0f, "", nullptr, nullptr);
  BTN_frame2(18, px1 - 10.0f, py1 - 10.0f, px2 - px1 + 20.0f, py2 - py1 + 20.0f, "", 1.0f);
  OGL_framerect(col_frame, 1.0f, px1, py1, px2 - px1, py2 - py1);
  OGL_string(col_text, 20.0f, wins.box_dy - 80.0f,
             tr("Each red dot is a possible loading configuration. See here what range of weight and CG you could "
                "see in flight!"),
             220.0f, charset_prop, just_left);
  OGL_string(col_text, 20.0f, wins.box_dy - 120.0f,
             tr("Enter weights below to see the weight and CG that will result as well."), 220.0f, charset_prop,
             just_left);

  // The combinations are walked again only when a station changed; the
  // frame draws what the last walk found.
  const cgplan_result& plan = CGPLAN_current(*this);
  for (const cgplan_point& p : plan.points) {
    float x, y;
    CGPLAN_map(plan, p.cg, p.weight, box, &x, &y);
    // Starting one unit left of and below the point centres the 3 by 3 square on it.
    OGL_fillrect(col_dot, 1.0f, x - 1.0f, y - 1.0f, 3.0f, 3.0f);
  }
  const float mid_y = (py1 + py2) / 2.0f, mid_x = (px1 + px2) / 2.0f;
  // The limits are written where they apply: least and greatest CG at the left and right edges,
  // least and greatest weight at the bottom and top.
  OGL_number(col_frame, px1, mid_y, plan.cg_min, 5, 2, charset_prop, sf_plain, just_left);
  OGL_number(col_frame, px2 - 40.0f, mid_y, plan.cg_max, 5, 2, charset_prop, sf_plain, just_left);
  OGL_number(col_frame, mid_x, py1 + 2.0f, plan.wgt_min, 7, 0, charset_prop, sf_plain, just_left);
  OGL_number(col_frame, mid_x, py2 - 10.0f, plan.wgt_max, 7, 0, charset_prop, sf_plain, just_left);

  // The empty craft is always part of the test loading, so its weight is set again on each draw
  // and shown as a plain number, not as an entry field.
  cgpt[0].w_test = acf_m_empty;
  BTN_display_number(100.0f, py2 - 100.0f, cgpt[0].w_test, 7, 0, cgpt[0].name, charset_prop);
  for (int k = 1; k < veh_cgpts; ++k) {
    cgpt_class& c = cgpt[static_cast<std::size_t>(k)];
    // Each entry is given its station's own range as limits, so the test loading belongs to the
    // same ranges as the plotted ones.
    BTN_flt_range(100.0f, py2 - 100.0f - 50.0f * static_cast<float>(k), &c.w_test, 7, 0, c.w_min, c.w_max, c.name,
                  nullptr);
  }
  // Same sum as in CGPLAN_enumerate, so the test point and the dots share one scale. For example,
  // 1000 at 10 and 200 at 16 give 13200 / 1200, a CG of 11.
  double W = 0.0, M = 0.0;
  for (const cgpt_class& c : cgpt) {
    W += c.w_test;
    M += static_cast<double>(c.w_test) * c.z_ref;
  }
  const auto test_w = static_cast<float>(W), test_cg = static_cast<float>(M / std::max(W, 1.0));
  float tx, ty;
  // A test loading beyond the extremes is drawn on the edge of the box, because CGPLAN_map clamps
  // it. The numbers printed below come from the unclamped values.
  CGPLAN_map(plan, test_cg, test_w, box, &tx, &ty);
  OGL_fillrect(col_test, 1.0f, tx - 2.0f, ty - 2.0f, 5.0f, 5.0f);
  constexpr int mono = 1;
  BTN_display_number(80.0f, 110.0f, test_cg, 7, 2, tr("cg|-at current test"), mono);
  BTN_display_number(80.0f, 90.0f, test_w, 7, 0, tr("weight|-at current test"), mono);
  BTN_display_number(80.0f, 50.0f, plan.cg_min, 7, 2, tr("fwd limit"), mono);
  BTN_display_number(140.0f, 50.0f, plan.cg_max, 7, 2, tr("|aft limit"), mono);
  BTN_display_number(80.0f, 30.0f, plan.wgt_min, 7, 0, tr("wgt min"), mono);
  BTN_display_number(140.0f, 30.0f, plan.wgt_max, 7, 0, tr("|wgt max"), mono);
}
