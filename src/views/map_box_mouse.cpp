/*
 * Turns mouse presses on the 2-D map into selections, map drags and aircraft moves. In each frame
 * map_box_mouse lets the aircraft list and placement panels claim the mouse first; a fresh press
 * then goes to pick, which records its outcome in map_box, mnw.map_place_slot or rose. Later
 * frames act on that recorded state until aircraft_list_and_panels sees the button up and clears
 * it. A moved aircraft is written to flt and sent out as PMAP. map_info_box only reads the
 * selection in rose and draws it.
 */
#include "views/map_box_mouse.h"

#include <cmath>
#include <cstring>
#include <string>

#include "apt/apt_tables.h"
#include "files/nav_data.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "net/inet_roles.h"
#include "ogl/ogl_draw.h"
#include "ogl/ogl_number.h"
#include "ogl/ogl_string.h"
#include "shell/shell_globals.h"
#include "sim/snap.h"
#include "ui/btn_textlist.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "utl/le_bytes.h"
#include "veh/veh.h"
#include "views/placement_specs.h"
#include "windows/rose.h"
#include "world/yter.h"

map_box_state map_box;

namespace {

constexpr int pmap_base_connection = 42;
constexpr int pmap_first_visual = 43, pmap_last_visual = 61;
constexpr int info_col = 56;
constexpr float rad_to_deg = 57.29577951f;
constexpr float mtr_per_nm = 1852.0f;

// Types that are tried only when no aircraft is within reach. Types 2 to 9 and plot_dme_alone end
// up in the navaid branch of select_object.
bool pickable_late(int type)
{
  switch (type) {
    case plot_birds:
    case plot_deer:
    case plot_airport:
    case plot_fix:
    case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
    case plot_dme_alone: return true;
    default: return false;
  }
}

bool inside_box(float mx, float my)
{
  return mx >= pmap.map_box_l && mx <= pmap.map_box_r && my >= pmap.map_box_b && my <= pmap.map_box_t;
}

void put_f32(unsigned char* p, float v)
{
  std::uint32_t bits = 0;
  // Copying the bytes gets at the bit pattern without breaking the aliasing rules, as reading
  // through a cast pointer would.
  std::memcpy(&bits, &v, sizeof bits);
  UTL_put_le32(p, bits);
}

// The selection's local position from its table entry.
void select_object(int type, int index)
{
  double lat = 0.0, lon = 0.0, ele = 0.0;
  if (type == plot_airport) {
    const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(index)];
    // An airport is placed at the first end of its first runway; without runways there is no
    // position to take and the former selection stays.
    if (a.runways.empty()) return;
    lat = a.runways.front().end1_lat;
    lon = a.runways.front().end1_lon;
    ele = a.elevation_mtr;
  } else if (type == plot_fix) {
    lat = vec_fix[static_cast<std::size_t>(index)].lat;
    lon = vec_fix[static_cast<std::size_t>(index)].lon;
  } else {
    const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(index)];
    lat = n.lat;
    lon = n.lon;
    ele = n.elev_mtr;
  }
  rose.type = type;
  rose.index = index;
  geoid.lle_to_xyz(lon, lat, ele, rose.x, rose.y, rose.z);
}

void aircraft_list_and_panels(float C, int* over, int* placed)
{
  std::string items;
  // The cap matches the per-slot arrays in map_box, so a row chosen from the list is a valid index
  // into them.
  const int count = static_cast<int>(std::min<std::size_t>(flt.size(), map_slots));
  for (int s = 0; s < count; ++s) {
    if (s) items += '-';
    const std::string label = flt[static_cast<std::size_t>(s)].short_label;
    items += label.empty() ? "<not used>" : "# " + label;
  }
  const float W = wins.box_dx, H = wins.box_dy;
  BTN_textlist(W - 55.0f - C, H - 70.0f, &map_box.p_upper_right, "acft:", items, '-');
  if (enter_placement_specs(map_box.p_upper_right, 1, 0.0f, 0.0f, C, over)) {
    mnw.map_place_slot = 0;
    *placed = 1;
  }
  // With the button up the drag, the placement and the flock follow all end. A slot still armed
  // here was clicked and not held, so its panel is switched on or off; clearing disp_armed first
  // makes that happen once per click, although this block runs in each frame with the button up.
  if (!mnw.mouse_is_down) {
    mnw.map_place_slot = -1;
    map_box.map_drag = 0;
    map_box.flock_follows[0] = map_box.flock_follows[1] = 0;
    const int s = map_box.last_picked;
    if (s >= 0 && s < map_slots && map_box.disp_armed[s]) {
      map_box.disp_armed[s] = 0;
      map_box.disp_data[s] = !map_box.disp_data[s];
    }
  }
  for (std::size_t i = 2; i < pmap.plot_items.size(); ++i) {
    const plot_2d_struct& p = pmap.plot_items[i];
    if (p.type != plot_aircraft || p.index < 0 || p.index >= map_slots || !map_box.disp_data[p.index]) continue;
    if (enter_placement_specs(p.index, 0, static_cast<float>(p.x), static_cast<float>(p.y), C, over)) {
      mnw.map_place_slot = p.index;
      *placed = 1;
    }
  }
}

void pick(float mx, float my)
{
  const int e = map_pick(pmap.plot_items, mx, my);
  // Nothing within reach means the press grabs the map itself. The press point becomes the drag's
  // reference, so the first drag step is zero.
  if (e < 0) {
    map_box.drag_x_click_pix = mx;
    map_box.drag_y_click_pix = my;
    map_box.map_drag = 1;
    map_box.last_picked = 0;
    return;
  }
  const plot_2d_struct& p = pmap.plot_items[static_cast<std::size_t>(e)];
  if (p.type == plot_aircraft) {
    mnw.map_place_slot = map_box.last_picked = p.index;
    // Arming holds the aircraft still until map_box_mouse disarms it; a release before that
    // toggles the panel instead of moving the aircraft.
    if (p.index >= 0 && p.index < map_slots) map_box.disp_armed[p.index] = 1;
    return;
  }
  map_box.last_picked = 0;
  if (p.type == plot_birds || p.type == plot_deer) {
    map_box.flock_follows[p.type == plot_deer ? 1 : 0] = 1;
    return;
  }
  // Picking the object that is already selected deselects it.
  if (rose.type == p.type && rose.index == p.index)
    rose.clear();
  else
    select_object(p.type, p.index);
}

}  // namespace

int map_pick(const std::vector<plot_2d_struct>& items, float mx, float my)
{
  int best = -1;
  float best_d = map_pick_radius;
  bool have_aircraft = false;
  // Pass 0 looks at aircraft and pass 2 at the other pickable types, which compete on distance
  // alone. An aircraft in reach wins outright: one 20 points away beats a fix 3 points away. An
  // item exactly at the radius still counts, and of two equally near ones the earlier entry is
  // kept.
  for (int pass = 0; pass < 3; ++pass) {
    if (pass == 1) continue;
    for (std::size_t i = 2; i < items.size(); ++i) {
      const plot_2d_struct& p = items[i];
      if (pass == 0 ? p.type != plot_aircraft : !pickable_late(p.type)) continue;
      if (have_aircraft) return best;
      const float d = std::hypot(static_cast<float>(p.x) - mx, static_cast<float>(p.y) - my);
      if (d <= map_pick_radius && (best < 0 || d < best_d)) {
        best = static_cast<int>(i);
        best_d = d;
      }
    }
    if (pass == 0 && best >= 0) have_aircraft = true;
  }
  return best;
}

void map_place_slot_at(int slot, double lat, double lon, float ground_ele_mtr)
{
  if (slot < 0 || static_cast<std::size_t>(slot) >= flt.size()) return;
  flt_class& f = flt[static_cast<std::size_t>(slot)];
  f.lat_deg = static_cast<float>(lat);
  f.lon_deg = static_cast<float>(lon);
  const float gear = static_cast<std::size_t>(slot) < veh.size() ? veh[static_cast<std::size_t>(slot)].acf_h_eqlbm : 0.0f;
  // The move can raise the aircraft but not lower it. One at 1000 m dragged over 200 m ground
  // stays at 1000 m; one at 50 m with a gear height of 2 m goes to 202 m.
  f.ele_mtr = std::max(f.ele_mtr, ground_ele_mtr + gear);
  float x = 0.0f, y = 0.0f, z = 0.0f;
  // The local position comes from the double latitude and longitude, not from the rounded floats
  // stored above.
  geoid.lle_to_xyz(lon, lat, f.ele_mtr, x, y, z);
  f.local_x = x;
  f.local_y = y;
  f.local_z = z;
  if (static_cast<std::size_t>(slot) < snap.size()) snap[static_cast<std::size_t>(slot)].zero_path();
}

void pmap_payload(int slot, unsigned char out[pmap_payload_size])
{
  const flt_class& f = flt[static_cast<std::size_t>(slot)];
  const float fields[6] = {static_cast<float>(slot), f.lon_deg, f.lat_deg, f.ele_mtr, f.psi, f.groundspeed};
  // Field i starts at byte 4 * i, so the slot is at 0, the longitude at 4 and the ground speed at
  // 20. The slot must exist in flt; map_send_pmap checks this before it calls.
  for (int i = 0; i < 6; ++i) put_f32(out + 4 * i, fields[i]);
}

void map_send_pmap(int s)
{
  if (s < 0 || static_cast<std::size_t>(s) >= flt.size()) return;
  bool visuals = false;
  for (int c = pmap_first_visual; c <= pmap_last_visual; ++c) visuals = visuals || inet.is_active(c);
  unsigned char payload[pmap_payload_size];
  // A visual system shows slot 0 of its own: it gets our slot s as its user.
  if (visuals) {
    // The first field stays 0 while bytes 4 to 23 are overwritten with the values of slot s, so
    // the receiver takes them as its own slot 0.
    pmap_payload(0, payload);
    if (s != 0) {
      const flt_class& f = flt[static_cast<std::size_t>(s)];
      const float fields[5] = {f.lon_deg, f.lat_deg, f.ele_mtr, f.psi, f.groundspeed};
      for (int i = 0; i < 5; ++i) put_f32(payload + 4 + 4 * i, fields[i]);
    }
    // Each slot has its own connection: slot 0 goes to 42, slot 3 to 45 and slot 19 to 61, the
    // last visual one.
    inet.inet_send("PMAP", payload, pmap_payload_size, s + pmap_base_connection);
  } else {
    pmap_payload(s, payload);
    inet.inet_send("PMAP", payload, pmap_payload_size, pmap_base_connection);
  }
}

void map_box_mouse(float x, float z, float C)
{
  const float mx = mnw.mouse_x, my = mnw.mouse_y;  // already window-relative
  const float ground_y = yter.ret_ter_y_hs(x, z, yter_checker_general);
  double lat = 0.0, lon = 0.0, ele = 0.0;
  geoid.xyz_to_lle(x, ground_y, z, lon, lat, ele);

  int over = 0, placed = 0;
  // This has to run before the pick, because over tells whether a panel already has the mouse, and
  // a press on a panel must not also pick what lies under it.
  aircraft_list_and_panels(C, &over, &placed);

  if (mnw.mouse_went_down && !over && inside_box(mx, my)) pick(mx, my);

  if (map_box.map_drag) {
    // At 10 pixels per nautical mile one pixel is 185.2 m, so a drag of 5 pixels to the right
    // moves the centre 926 m to the left and the map stays under the cursor. The reference point
    // is renewed in each frame, so only the new movement is added.
    const float m_per_pix = mtr_per_nm / pmap.pix_per_nm;
    pmap.center_x -= (mx - map_box.drag_x_click_pix) * m_per_pix;
    pmap.center_z += (my - map_box.drag_y_click_pix) * m_per_pix;
    map_box.drag_x_click_pix = mx;
    map_box.drag_y_click_pix = my;
    pmap.map_follow_acf = 0;
  }

  const int s = mnw.map_place_slot;
  if (s < 0 || s >= map_slots) return;
  // Once the button counts as held, the press is a drag: the slot is disarmed, the aircraft
  // follows the mouse, and the release no longer toggles its panel.
  if (mnw.mouse_held_quarter) map_box.disp_armed[s] = 0;
  if (s == 0) pmap.map_follow_acf = 0;
  // Only a drag moves the aircraft; a short click shows its panel.
  if (mnw.mouse_is_down && !over && inside_box(mx, my) && !map_box.disp_armed[s])
    map_place_slot_at(s, lat, lon, static_cast<float>(ele));
  // The position goes out in each frame while the button is down, and also when a panel has placed
  // the aircraft.
  if (mnw.mouse_is_down || placed) map_send_pmap(s);
}

void map_info_box()
{
  if (!rose.selected() || flt.empty()) return;
  const float Rx = pmap.map_box_r, Ty = pmap.map_box_t, tx = Rx - 160.0f;
  const float dx = static_cast<float>(flt[0].local_x) - rose.x, dz = static_cast<float>(flt[0].local_z) - rose.z;
  // The bearing runs from the object to the aircraft in slot 0, clockwise from -z, with magv.value
  // added. An aircraft 1000 m along +x gives 90, or 80 when magv.value is -10; the loops bring the
  // sum into 0 to 360 before the fraction is cut off.
  float radial = std::atan2(dx, -dz) * rad_to_deg + magv.value;
  while (radial < 0.0f) radial += 360.0f;
  while (radial >= 360.0f) radial -= 360.0f;
  const std::string radial_text = "radial: " + std::to_string(static_cast<int>(radial));
  char dist[48];
  std::snprintf(dist, sizeof dist, "distance: %.1f", std::sqrt(dx * dx + dz * dz) / mtr_per_nm);
  auto line = [&](float y, const std::string& t) { OGL_string(info_col, tx, y, t, 9999.0f, charset_prop, just_left); };
  if (rose.type == plot_fix && static_cast<std::size_t>(rose.index) < vec_fix.size()) {
    OGL_grayrect(Rx - 165.0f, Ty - 45.0f, Rx, Ty, 0.65f);
    line(Ty - 10, vec_fix[static_cast<std::size_t>(rose.index)].id);
    line(Ty - 30, radial_text);
    line(Ty - 40, dist);
  } else if (rose.type == plot_airport && static_cast<std::size_t>(rose.index) < vec_apt.size()) {
    const vec_apt_struct& a = vec_apt[static_cast<std::size_t>(rose.index)];
    const float f = static_cast<float>(a.freqs.size());
    // The box grows by 10 for each frequency: three of them make it 145 high, and the radial and
    // distance lines move down by the same 30.
    OGL_grayrect(Rx - 165.0f, Ty - 115.0f - 10.0f * f, Rx, Ty, 0.65f);
    line(Ty - 12, a.icao);
    line(Ty - 22, a.name);
    line(Ty - 32, "elevation");
    OGL_number(info_col, Rx - 110.0f, Ty - 32, a.elevation_mtr * 3.28084f, 5, 0, charset_prop, sf_plain, just_left);
    float y = Ty - 42;
    for (std::size_t i = 0; i < a.freqs.size(); ++i, y -= 10) {
      char t[64];
      std::snprintf(t, sizeof t, "%s %.2f", i < a.freq_names.size() ? a.freq_names[i].c_str() : "",
                    a.freqs[i] * 0.01);
      line(y, t);
    }
    line(y - 20, radial_text);
    line(y - 30, dist);
  } else if (static_cast<std::size_t>(rose.index) < vec_nav.size()) {
    const vec_nav_struct& n = vec_nav[static_cast<std::size_t>(rose.index)];
    OGL_grayrect(Rx - 165.0f, Ty - 65.0f, Rx, Ty, 0.65f);
    line(Ty - 10, n.name);
    line(Ty - 20, n.id);
    char fq[32];
    // An NDB's number is shown as it is stored, while other navaids hold hundredths, so 11030
    // reads 110.30.
    if (n.type == nav_type_ndb)
      std::snprintf(fq, sizeof fq, "%d", n.freq);
    else
      std::snprintf(fq, sizeof fq, "%.2f", n.freq * 0.01);
    line(Ty - 30, fq);
    line(Ty - 50, radial_text);
    line(Ty - 60, dist);
  }
}
