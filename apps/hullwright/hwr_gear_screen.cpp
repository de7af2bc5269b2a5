// The landing gear window: the geometry of each gear leg (tab 0), the
// aircraft-wide gear values (tab 1) and the manual strut deflections and
// damping (tab 2).
#include <algorithm>
#include <string>

#include "hwr_param_frame.h"
#include "hwr_settings.h"
#include "hwr_subwin2_fields.h"
#include "hwr_subwin2_screens.h"
#include "ogl/ogl_font.h"
#include "ogl/ogl_string.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_textlist.h"
#include "ui/btn_window.h"
#include "veh/veh.h"

namespace {

constexpr int box_style = 16;
constexpr int note_colour = 52;
// Gear i keeps its fairing flag in part record 85 + i, outside its own gear record.
constexpr int first_fairing = 85;
constexpr int gear_type_skids = 1;
// Entry order gives the stored gear_type its meaning: "none" comes first for the tests against 0
// and "skids" second for gear_type_skids, so reordering the list would break both.
constexpr const char* gear_types = "none-skids-single-2 lateral-2 long-4 truck-6 truck-4 lateral-2/4 truck-3 lateral";

// The gears the screen can show: ten, or fewer when a file carried fewer,
// and only those whose fairing record exists too.
int shown_gears(const veh_class& a)
{
  // The size is cast to int before the subtraction so that a short part list gives a negative
  // count, not a huge unsigned one; the clamp then turns it into 0. With 90 parts there are 5
  // fairings, so at most 5 gears show.
  const int fairings = static_cast<int>(a.part.size()) - first_fairing;
  return std::clamp(std::min(static_cast<int>(a.gear.size()), fairings), 0, veh_gears);
}

// The highest record with a gear: its column carries the row's units.
int last_gear(const veh_class& a, int n)
{
  int last = 0;
  for (int i = 0; i < n; ++i)
    if (a.gear[static_cast<size_t>(i)].gear_type > 0) last = i;
  return last;
}

// Tells label_part whether this column is the first and whether it is the last one with a gear, so
// that a row's label can be spread over its columns instead of repeated in each.
std::string col_label(const std::string& label, int i, int last)
{
  std::string out;
  out = label_part(hwr_tr(label), i == 0, i == last);
  return out;
}

const std::string steer_help =
    " { This is the largest angle the nose or tail wheel steers at full rudder %s the transition speed. The "
    "tail-wheel lock and nose-wheel steering switches turn it off. Enter zero for a wheel that does not steer, "
    "and check the castor box for a wheel that always castors.";

// Builds the steering help for one speed range by putting the given word in place of the marker.
// steer_help must keep its %s: without it find returns npos and replace throws std::out_of_range.
std::string steer_text(const char* when)
{
  std::string s = steer_help;
  s.replace(s.find("%s"), 2, when);
  return s;
}

// One gear's column; true when its type was picked in this frame.
bool gear_column(veh_class& a, int i, int last)
{
  veh_gear_class& g = a.gear[static_cast<size_t>(i)];
  const float X = 114.0f + 88.0f * static_cast<float>(i);
  const auto L = [&](const std::string& label) { return col_label(label, i, last); };
  std::string type_label;
  // The type row is drawn for gears of type none too, so its label ends at the final possible
  // column, not at the last gear with a type as in the rows below.
  type_label = label_part(
      "gear type { This is the type of landing gear used on this particular strut. It will affect the "
      "frontal area of the gear, which will determine drag when the gear is down!",
      i == 0, i == veh_gears - 1);
  const bool picked = HWR_textlist(X + 8, 665, &g.gear_type, type_label, gear_types) != 0;
  // A gear of type none shows nothing but its type list. The pick is still reported, so that
  // changing a gear to none also brings the skid flag up to date.
  if (g.gear_type <= 0) return picked;
  // The three arms are entered in the order long, lat, vert, which is z, x, y in the aircraft's
  // axes.
  HWR_xyz(X, 615, &g.gear_z, 1, L("long arm|(--) { attach point of the strut to the fuselage"), 'z', 5, 2);
  HWR_xyz(X, 565, &g.gear_x, 1, L("lat arm|(--) { attach point of the strut to the fuselage"), 'x', 5, 2);
  HWR_xyz(X, 515, &g.gear_y, 1, L("vert arm|(--) { attach point of the strut to the fuselage"), 'y', 5, 2);
  HWR_flt(X + 20, 465, &g.lonE, 3, 0, 1,
          L("lon angle extended|(deg) { This is the angle in degrees FORWARD from vertical of the gear when "
            "extended."));
  HWR_flt(X + 20, 415, &g.latE, 3, 0, 1,
          L("lat angle extended|(deg) { This is the angle in degrees RIGHT from vertical of the gear when extended."));
  HWR_flt(X + 20, 365, &g.lonR, 3, 0, 1,
          L("lon angle retracted|(deg) { This is the angle in degrees FORWARD from vertical of the gear when "
            "retracted."));
  HWR_flt(X + 20, 315, &g.latR, 3, 0, 1,
          L("lat angle retracted|(deg) { This is the angle in degrees RIGHT from vertical of the gear when "
            "retracted."));
  // From here several rows hold two fields, at X - 20 and X + 20. The left label has the row title
  // before the bar and the right one has nothing there, so the title is not drawn twice.
  HWR_flt(X - 20, 265, &g.eagle_claw_deg, 2, 0, 1,
          L("eagle-claw, leg length | (--) { This is the eagle-claw gear angle."));
  HWR_xyz(X + 20, 265, &g.leg_len, 0, L("|(deg, ft) { This is the length of the gear leg when extended."), '-', 3, 1);
  const std::string tire_help = " { This is the radius (not diameter), and semi-width (not width) of the tire.";
  HWR_xyz_range(X + 20, 215, &g.tire_swidth, 0.01f, 99.99f, L("|(--)" + tire_help), '-', 3, 2);
  HWR_xyz_range(X - 20, 215, &g.tire_radius, 0.01f, 99.99f, L("tire radius, semi-width|" + tire_help), '-', 3, 2);
  // The right field is the angle above the transition speed and the left one the angle below it;
  // that speed is acf_nw_transition_omega, set on the next tab.
  HWR_flt(X + 20, 165, &g.steerdeg_hispeed, 3, 1, 0, L("|(deg) " + steer_text("ABOVE")));
  HWR_flt(X - 20, 165, &g.steerdeg_lospeed, 3, 1, 0, L("n-w steering, slow and fast|" + steer_text("BELOW")));
  HWR_flt(X + 20, 115, &g.strut_comp, 3, 1, 1,
          L("|(deg, ft) { This is the amount the gear legs compress during the retraction cycle, as done on the "
            "F-4 Phantom for example to save space."));
  HWR_flt(X - 20, 115, &g.axiR, 3, 0, 1,
          L("retract axis, strut compres { This is the amount the gear rotates about its own axis during retraction "
            "to fit inside the aircraft."));
  HWR_flt_range(X + 20, 65, &g.cyc_time, 3, 1, 0.1f, 99.9f,
                L("cycle time|(sec) { This is the time it takes to raise or lower the gear, if retractable."));
  BTN_bool(X, 45, &g.gear_brakes, L("-gear brakes| { Just check here if you want this gear to have brakes."), 0);
  BTN_bool(X, 30, &g.gear_castors,
           L("-gear castors| { Just check here if you want this gear to free-castor. Enter the steering values "
             "above if you want it to steer."),
           0);
  // The fairing flag is written straight into the part record; the index is valid because
  // shown_gears leaves out gears without one.
  BTN_xbyt(X, 15, &a.part[static_cast<size_t>(first_fairing + i)].part_specs_eq,
           L("-gear has fairing| { This indicates whether a streamlined wheel fairing is over the gear, which will "
             "reduce the drag of the landing gear."));
  return picked;
}

void gear_loc(veh_class& a)
{
  float wx1 = 0, wy = 0;
  BTN_subwin(tab_dy, box_style, -1, -1, -1, -1, "", &wx1, &wy);
  OGL_string(note_colour, 512, 685,
             "If you add a tail-wheel lock or nose-wheel-steering switch in the Panel-Editor, then it will set any "
             "wheel with steering to free-castoring when activated.",
             9999, charset_prop, just_center);
  const int n = shown_gears(a);
  // Worked out before the columns are drawn, so a type picked in this frame can move the units to
  // another column from the next frame on.
  const int last = last_gear(a, n);
  bool types_changed = false;
  // The compound |= runs gear_column for each gear even after one has reported a pick; a
  // short-circuiting || would leave the remaining columns undrawn in that frame.
  for (int i = 0; i < n; ++i) types_changed |= gear_column(a, i, last);
  if (BTN_action(955, 732, 0, 0, 1, "set to default skids", "-")) {
    hwr_set_default_skids(a);
    // The button changes the gears without going through an edit field of this screen, so the
    // design is marked as changed here.
    HWR_mark_changed();
    // Makes the skid test below run. It needs four shown gears before it looks at the first four,
    // as begin() + 4 could otherwise pass the end. Types 1, 1, 1, 1, 3 make a skid aircraft; 1, 1,
    // 1, 0 do not.
    types_changed = true;
  }
  // A skid aircraft has skids on gears 0 to 3, whatever the others hold.
  if (types_changed)
    a.acf_skid_EQ = n >= 4 && std::all_of(a.gear.begin(), a.gear.begin() + 4,
                                          [](const veh_gear_class& g) { return g.gear_type == gear_type_skids; });
}

void gear_data(veh_class& a)
{
  float wx = 0, wy1 = 0, wy2 = 0;
  // Each box hands its lower edge to the next, so the calls must stay in this order. The wheel
  // geometry and texture boxes both start at wy1 and sit side by side, the second at the wx the
  // first returned; the last box starts from wy2 below them.
  BTN_subwin(tab_dy, box_style, -1, -1, -1, 110, "LANDING GEAR FRICTION COEFFICIENTS", &wx, &wy1);
  BTN_subwin(tab_dy, box_style, -1, wy1, -1, 190, "WATER RUDDER AND ANCHOR", &wx, &wy1);
  BTN_subwin(tab_dy, box_style, -1, wy1, 350, 190, "WHEEL AND TIRE GEOMETRY", &wx, &wy2);
  BTN_subwin(tab_dy, box_style, wx, wy1, -1, 190, "WHEEL AND TIRE TEXTURE COORDINATES", &wx, &wy2);
  BTN_subwin(tab_dy, box_style, -1, wy2, -1, -1, "GEAR RETRACTION AND NOSEWHEEL STEERING", &wx, &wy1);

  BTN_bool(200, 665, &a.acf_gear_retract,
           hwr_tr("-gear is retractable { The gear can retract to lower drag. Put a gear handle in the cockpit to "
                  "use it."),
           0);
  BTN_bool(200, 615, &a.acf_gear_can_ret_on_ground, hwr_tr("-gear can retract on ground"), 0);
  BTN_bool(200, 565, &a.acf_start_on_water,
           hwr_tr("-start craft on water { Use this to indicate that the plane has no landing gear, and you really "
                  "want the plane to start off on the water, as a seaplane!"),
           0);
  HWR_flt(800, 665, &a.acf_nw_side_k, 3, 0, 0,
          hwr_tr("nosewheel spring force|(lb, per degree offset) { For a steering wheel linked to the steering "
                 "command through a spring, this is the side force on the wheel in pounds per degree between the "
                 "wheel and the commanded angle. Enter zero for a wheel hard-locked to the pilot's steering "
                 "command."));
  HWR_flt(800, 615, &a.acf_nw_transition_omega, 3, 0, 0,
          hwr_tr("transition speed between slow and fast nosewheel steering from the first page|-(kt) { This is the "
                 "speed at which steering passes from the low-speed to the high-speed values of the first page: "
                 "castoring aircraft stop steering with the brakes, airliners stop using the tiller and fighters "
                 "turn nose-wheel steering off."));
  HWR_flt(800, 565, &a.acf_additonal_gear_flatplate, 5, 2, 1,
          hwr_tr("additional gear flatplate area|(square feet) { Zarvex already counts the frontal area of struts, "
                 "tires and doors. This effective flat-plate area adds the drag of the gear wells when the gear is "
                 "down: 2 square feet for a light twin, for example."));

  HWR_flt(170, 465, &a.acf_truck_lat_sep, 3, 2, 0,
          hwr_tr("wheel lateral separation|(for multi-wheel trucks, in tire widths)"));
  HWR_flt(170, 415, &a.acf_truck_lon_sep, 3, 2, 0,
          hwr_tr("wheel longitudinal separation|(for multi-wheel trucks, in tire radii)"));

  // The wheel's and the tire tread's paint rectangles, each as a diamond.
  for (int e = 0; e < 2; ++e) {
    // Index e is 0 for the wheel and 1 for the tire tread in all four arrays. t2 and t1 are the
    // top and bottom edges, s1 and s2 the left and right ones, and each is a ratio from 0 to 1.
    const float cx = e == 0 ? 500.0f : 830.0f;
    const std::string what = e == 0 ? "WHEEL)" : "TIRE TREAD)";
    HWR_flt_range(cx, 465, &a.acf_wheel_tire_t2[e], 4, 3, 0, 1, hwr_tr("texture top|(ratio, " + what));
    HWR_flt_range(cx - 30, 415, &a.acf_wheel_tire_s1[e], 4, 3, 0, 1, hwr_tr("left"));
    HWR_flt_range(cx + 30, 415, &a.acf_wheel_tire_s2[e], 4, 3, 0, 1, hwr_tr("|right (ratio, " + what));
    HWR_flt_range(cx, 365, &a.acf_wheel_tire_t1[e], 4, 3, 0, 1, hwr_tr("texture bot|(ratio, " + what));
  }

  HWR_xyz(340, 265, &a.acf_water_rud_Z, 1,
          hwr_tr("long water rudder attach location|(--) { water rudder attach location"), 'z', 5, 2);
  HWR_flt(350, 215, &a.acf_water_rud_area, 4, 1, 0,
          hwr_tr("water rudder area|-(square feet) { This is how big the water rudder is in square feet for "
                 "seaplanes and flying boats."));
  HWR_flt(360, 165, &a.acf_water_rud_maxdef, 3, 1, 0,
          hwr_tr("water rudder deflection|-(deg) { This is how many degrees the water rudder deflects with full "
                 "rudder for seaplanes and flying boats."));
  // The array holds x, y and z at 0, 1 and 2, while the fields run long, lat, vert, hence the
  // indices 2, 0, 1.
  HWR_xyz(650, 265, &a.acf_anchor_xyz_acf[2], 1, hwr_tr("long anchor attach location|(--) { anchor attach location"),
          'z', 5, 2);
  HWR_xyz(650, 215, &a.acf_anchor_xyz_acf[0], 1, hwr_tr("lat anchor attach location|(--) { anchor attach location"),
          'x', 5, 2);
  HWR_xyz(650, 165, &a.acf_anchor_xyz_acf[1], 1, hwr_tr("vert anchor attach location|(--) { anchor attach location"),
          'y', 5, 2);

  HWR_flt_range(450, 65, &a.acf_roll_co, 4, 3, 0, 1,
                hwr_tr("rolling co friction { This is the tires' coefficient of friction on pavement when rolling: "
                       "0.025 is typical, so the aircraft's weight times 0.025 is the rolling drag. Zarvex raises it "
                       "on grass and off airports."));
  HWR_flt_range(510, 65, &a.acf_brake_co, 4, 3, 0, 1,
                hwr_tr("|maximum co friction { This is the largest coefficient of friction the tires give on "
                       "pavement for braking and side loads. Wet or icy runways, grass and ground off the runway "
                       "lower it in Zarvex."));
}

void gear_cons(veh_class& a)
{
  float wx1 = 0, wy1 = 0;
  BTN_subwin(tab_dy, box_style, -1, -1, -1, 495, "DAMPING", &wx1, &wy1);
  BTN_subwin(tab_dy, box_style, -1, wy1, -1, -1, "DEFLECTIONS", &wx1, &wy1);
  const std::string careful = " { For God's sake don't do use this option if you don't know what you are doing.";
  // True in the frame the box is clicked. It then counts as an edit of each gear, so that
  // switching manual deflections on computes the springs at once from the stored deflections,
  // without waiting for a field to change.
  const bool switched =
      BTN_bool(45, 675, &a.acf_use_cus_gear_defs, hwr_tr("|use manual gear deflections" + careful), 0);
  BTN_bool(45, 475, &a.acf_use_cus_gear_damping, hwr_tr("|use manual damping constants" + careful), 0);
  const int n = shown_gears(a);
  const int last = last_gear(a, n);
  for (int i = 0; i < n; ++i) {
    veh_gear_class& g = a.gear[static_cast<size_t>(i)];
    if (g.gear_type <= 0) continue;
    const float X = 120.0f + 85.0f * static_cast<float>(i);
    bool edited = switched;
    if (a.acf_use_cus_gear_defs) {
      BTN_display_number(X, 635, 0.0f, 3, 2, col_label("deflection when under zero load|", i, last), charset_mono10);
      // The gross deflection stays above the empty one once either is set.
      edited |= HWR_xyz_range(X, 600, &g.gear_def_empty, 0.01f, 9.99f,
                              col_label("deflection when at empty weight|(--)", i, last), '-', 5, 2) != 0;
      // This sits between the two fields because the minimum of the gross field depends on the
      // empty value just edited. An empty deflection of 0.50 with a gross one of 0.30 raises the
      // gross to max(0.30, 0.51) = 0.51.
      if (edited) g.gear_def_gross = std::min(std::max(g.gear_def_gross, g.gear_def_empty + 0.01f), 9.99f);
      // The result feeds the spring constant below: with acf_m_max at 3000, a gross deflection of
      // 0.50 gives scon = 6000, and a larger deflection gives a softer spring.
      edited |= HWR_xyz_range(X, 550, &g.gear_def_gross, g.gear_def_empty + 0.01f, 9.99f,
                              col_label("deflection when at max weight|(--)", i, last), '-', 5, 2) != 0;
    }
    if (a.acf_use_cus_gear_damping)
      HWR_flt(X, 425, &g.damp, 5, 0, 0, col_label("damping constant|(lb/(ft/s))", i, last));
    // The spring follows an edit of the deflections; a gross deflection of
    // 0 read from a file gives no spring rather than a division by zero.
    if (a.acf_use_cus_gear_defs && edited && g.gear_def_gross > 0) g.scon = a.acf_m_max / g.gear_def_gross;
  }
}

}  // namespace

void hwr_gear_screen(veh_class& a)
{
  if (hwr_tab(620) == 0) gear_loc(a);
  if (hwr_tab(620) == 1) gear_data(a);
  if (hwr_tab(620) == 2) gear_cons(a);
}
