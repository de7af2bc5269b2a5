/*
 * Adds, edits and deletes fixes and navaids directly in the tables vec_fix and vec_nav. The
 * selection in rose ties the steps together: adding an item selects it, the editor shows the
 * fields of whatever is selected, and deleting clears the selection. Changes set the edited flags
 * in stg. Fixes also need fix_lcl_to_wrl kept in step with their indices, and navaids need
 * nav_freq_hash rebuilt once their frequencies may have changed.
 */
#include "views/map_nav_edit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "files/nav_data.h"
#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "ui/btn_number.h"
#include "ui/btn_push.h"
#include "ui/btn_text_field.h"
#include "utl/geoid.h"
#include "utl/translate.h"
#include "views/pmap.h"
#include "windows/rose.h"

namespace {

constexpr float x0 = 60.0f;
constexpr float new_range_mtr = 92600.0f;  // 50 nautical miles
constexpr float new_slope_deg = 3.0f;
constexpr float ft_per_m = 3.28084f;
constexpr float m_per_nm = 1852.0f;

std::string tr(const char* s) { return UTL_translate_string(s); }

struct add_row {
  const char* label;
  int type;  // plot_fix for a fix
  // The map layer that is switched on together with the new item, so that its kind is shown.
  int* layer;
};

void select(int type, int index, double lat, double lon, double ele)
{
  rose.type = type;
  rose.index = index;
  geoid.lle_to_xyz(lon, lat, ele, rose.x, rose.y, rose.z);
}

// Depends on the outer, middle and inner marker types being numbered in that order with no other
// type between them.
bool is_marker(int t) { return t >= nav_type_outer_marker && t <= nav_type_inner_marker; }

// The fields of a selected navaid; true when any changed.
bool navaid_fields(vec_nav_struct& n, float y)
{
  bool changed = false;
  y -= 50;
  std::string name = n.name;
  if (BTN_enterstring(x0, y, &name, 18, tr("name:"), 126, 0)) {
    n.name = name;
    changed = true;
  }
  y -= 25;
  if (BTN_enterstring(x0, y, n.id, 4, tr("id:"), 35, 0)) changed = true;
  // The fifth byte is forced to zero, so an id that fills all four characters still ends.
  n.id[4] = '\0';
  changed |= enter_lat_lon(x0, &y, &n.lon, &n.lat);
  y -= 50;
  float ele_ft = n.elev_mtr * ft_per_m;
  changed |= BTN_flt(x0 + 10, y, &ele_ft, 5, 0, 1, tr("ele:|(ft)")) != 0;
  n.elev_mtr = ele_ft * 0.3048f;
  // What hdg means depends on the type: a magnetic heading for a glideslope, an offset in nautical
  // miles for a DME, and for the others a heading stored without the magnetic variation. An NDB
  // has no such field.
  if (n.type == nav_type_gs) {
    y -= 50;
    changed |= BTN_flt_range(x0 + 30, y, &n.hdg, 3, 0, 0, 360, tr("heading:|(mag)"), nullptr) != 0;
    y -= 50;
    changed |= BTN_flt_range(x0 + 30, y, &n.gs_angle, 3, 1, 1.0f, 9.9f, tr("slope:|(deg)"), nullptr) != 0;
  } else if (n.type == nav_type_dme_paired || n.type == nav_type_dme_alone) {
    y -= 50;
    changed |= BTN_flt_range(x0 + 20, y, &n.hdg, 4, 1, -999.9f, 999.9f, tr("dme offset|(nm)"), nullptr) != 0;
  } else if (n.type != nav_type_ndb) {
    y -= 50;
    // The variation is added for display and taken off again when storing: with magv.value at 10,
    // a stored -10 is shown as 0.
    float mag = n.hdg + magv.value;
    const char* label = n.type == nav_type_vor ? "VOR north:|(mag)" : "heading:|(mag)";
    changed |= BTN_flt_range(x0 + 20, y, &mag, 4, 1, 0, 360, tr(label), nullptr) != 0;
    n.hdg = mag - magv.value;
  }
  // Markers carry no frequency, so it is held at 0 and the frequency and range fields are left
  // out.
  if (is_marker(n.type)) {
    n.freq = 0;
    return changed;
  }
  y -= 50;
  if (n.type == nav_type_ndb) {
    float khz = static_cast<float>(n.freq);
    if (BTN_flt_range(x0 + 30, y, &khz, 3, 0, 0, 999, tr("frq:"), nullptr)) changed = true;
    n.freq = static_cast<int>(khz);
  } else {
    // Apart from NDBs, whose number is edited as it stands, frequencies are stored in hundredths
    // of a megahertz. The stored integer is replaced only after an edit, so merely showing it
    // cannot alter it.
    float mhz = static_cast<float>(n.freq) * 0.01f;
    if (BTN_flt_range(x0 + 10, y, &mhz, 5, 2, 0, 999.99f, tr("frq:"), nullptr)) {
      n.freq = map_mhz_to_freq(mhz);
      changed = true;
    }
  }
  y -= 50;
  float nm = n.range_mtr / m_per_nm;
  changed |= BTN_flt_range(x0 + 30, y, &nm, 3, 0, 0, 999, tr("range:|(nm)"), nullptr) != 0;
  n.range_mtr = nm * m_per_nm;
  return changed;
}

}  // namespace

// Rounding matters because 110.1 as a float is slightly too small: times 100 it is about
// 11009.9998, which a plain cast would cut to 11009 instead of 11010.
int map_mhz_to_freq(float mhz) { return static_cast<int>(std::lround(static_cast<double>(mhz) * 100.0)); }

int map_add_navaid(int type, float lat, float lon, float mag)
{
  vec_nav_struct n;
  n.type = type;
  n.lat = lat;
  n.lon = lon;
  n.range_mtr = new_range_mtr;
  // For types whose heading is edited with the variation added, -mag appears as 0 in the editor. A
  // DME uses this field as its offset and starts at 0.
  n.hdg = type == nav_type_dme_paired || type == nav_type_dme_alone ? 0.0f : -mag;
  n.gs_angle = new_slope_deg;
  std::strcpy(n.id, "----");
  n.name = "untitled";
  // Appending leaves the indices of existing navaids unchanged.
  vec_nav.push_back(n);
  const int index = static_cast<int>(vec_nav.size()) - 1;
  select(type, index, lat, lon, 0.0);
  stg.navaids_edited = 1;
  return index;
}

int map_add_fix(float lat, float lon)
{
  vec_fix_struct f;
  f.lat = lat;
  f.lon = lon;
  std::strcpy(f.id, "NONAM");
  vec_fix.push_back(f);
  const int index = static_cast<int>(vec_fix.size()) - 1;
  // The new fix needs an entry here as well; map_delete_fix later removes it by this same index.
  fix_lcl_to_wrl.push_back(index);
  select(plot_fix, index, lat, lon, 0.0);
  stg.fixes_edited = 1;
  return index;
}

void map_delete_navaid(int index)
{
  if (index < 0 || static_cast<std::size_t>(index) >= vec_nav.size()) return;
  // The record is only marked and keeps its place, so the indices of the other navaids stay valid.
  vec_nav[static_cast<std::size_t>(index)].type = nav_type_deleted;
  stg.navaids_edited = 1;
  rose.clear();
}

void map_delete_fix(int index)
{
  if (index < 0 || static_cast<std::size_t>(index) >= vec_fix.size()) return;
  vec_fix.erase(vec_fix.begin() + index);
  // Entries for the deleted fix must go before the rest are renumbered, otherwise the next fix
  // would take over its number and be removed too. Deleting 1 from 0, 1, 2, 3 leaves 0, 2, 3,
  // which then becomes 0, 1, 2.
  fix_lcl_to_wrl.erase(std::remove(fix_lcl_to_wrl.begin(), fix_lcl_to_wrl.end(), index), fix_lcl_to_wrl.end());
  for (std::int32_t& i : fix_lcl_to_wrl)
    if (i > index) --i;
  stg.fixes_edited = 1;
  rose.clear();
}

void map_rebuild_freq_hash()
{
  nav_freq_hash.clear();
  for (std::size_t i = 0; i < vec_nav.size(); ++i)
    nav_freq_hash.emplace(vec_nav[i].freq, static_cast<int>(i));
}

void map_nav_editor()
{
  const add_row rows[] = {
      {"add NDB", nav_type_ndb, &pmap.map_has_ndb},
      {"add VOR", nav_type_vor, &pmap.map_has_vor},
      {"add DME at VOR", nav_type_dme_paired, &pmap.map_has_dme},
      {"add standalone DME", nav_type_dme_alone, &pmap.map_has_dme},
      {"add LOC", nav_type_loc, &pmap.map_has_loc_all},
      {"add ILS", nav_type_ils_loc, &pmap.map_has_loc_all},
      {"add GLS", nav_type_gs, &pmap.map_has_loc_all},
      {"add FIX", plot_fix, &pmap.map_has_fix},
      {"add outer marker", nav_type_outer_marker, &pmap.map_has_ndb},
      {"add middle marker", nav_type_middle_marker, &pmap.map_has_ndb},
      {"add inner marker", nav_type_inner_marker, &pmap.map_has_ndb},
  };
  float y = 700.0f;
  // New items start at the position of the aircraft in slot 0, or at 0, 0 when there is none.
  const float lat = flt.empty() ? 0.0f : flt[0].lat_deg, lon = flt.empty() ? 0.0f : flt[0].lon_deg;
  for (const add_row& r : rows) {
    if (BTN_action(70, y, 120, 0, 1, tr(r.label), "-")) {
      *r.layer = 1;
      if (r.type == plot_fix)
        map_add_fix(lat, lon);
      else
        map_add_navaid(r.type, lat, lon, magv.value);
    }
    y -= 20.0f;
  }
  // Undoes the loop's last step. Eleven buttons from 700 downwards end at 500, and the first field
  // then comes 50 lower, at 450.
  y += 20.0f;
  if (!rose.selected()) return;
  if (rose.type == plot_fix) {
    if (static_cast<std::size_t>(rose.index) >= vec_fix.size()) return;
    vec_fix_struct& f = vec_fix[static_cast<std::size_t>(rose.index)];
    bool changed = BTN_enterstring(x0, y - 50, f.id, 5, tr("name:"), 42, 0) != 0;
    float fy = y - 50;
    changed |= enter_lat_lon(x0, &fy, &f.lon, &f.lat);
    if (changed) stg.fixes_edited = 1;
    // Deletion comes after the last use of f, because erasing shifts the table and f would no
    // longer refer to the same fix.
    if (BTN_action(x0 + 35, 20, 0, 0, 1, tr("DELETE selected fix"), "-")) map_delete_fix(rose.index);
    return;
  }
  // A selected airport has no fields here.
  if (rose.type == plot_airport || static_cast<std::size_t>(rose.index) >= vec_nav.size()) return;
  if (navaid_fields(vec_nav[static_cast<std::size_t>(rose.index)], y)) stg.navaids_edited = 1;
  if (BTN_action(x0 + 35, 20, 0, 0, 1, tr("DELETE selected NAVAID"), "-")) map_delete_navaid(rose.index);
  // This runs in each frame with a navaid selected, as its fields are edited in place. A navaid
  // just added is already selected, so it enters the hash in the same frame.
  map_rebuild_freq_hash();
}
