/*
 * Shows one panel record as table cells and writes edited cells back, for three views: a property
 * list, a key-frame table and a one-row bar. A property is a number: 0 to 79 index the name and
 * help tables, and describe ties most of them to a record field, while 80 and up address the
 * key-frame arrays. get_num_columns picks the properties that suit the record's type and leaves
 * them in prop_cache, which the row and cell calls then read. Stores arrive through set_nth_cell,
 * which groups them into one undo step and may repeat them over the whole selection.
 */
#include "panel_editor/zav_panel_inst_props.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "cmnd/cmnd.h"
#include "hwr_png_names.h"
#include "hwr_settings.h"
#include "plugins/zvdatarefs.h"
#include "hwr_undo.h"
#include "panel_editor/zav_panel_drefs.h"
#include "panel_editor/zav_panel_globals.h"
#include "utl/translate.h"
#include "veh/veh.h"

namespace {

// Indexed by property number, so the order has to agree with kPropHelp, the cases of describe and
// the numbers in get_props_for_type. A name added in the middle would shift each later property
// onto the wrong field. With an entry too few the last pointer would be null, which get_prop_name
// cannot turn into a string.
const char* const kPropNames[pnl_prop_count] = {
    "Name", "X", "Y", "Size", "Copilot", "Wrap Bottom", "Wrap Top", "dx_tl", "dy_tl", "dx_br", "dy_br", "dx_tr",
    "dy_tr", "Image", "Dataref", "  Index", "Command", "Lighting", "Lighting", "  Knob Number", "Avionics Master",
    "Bus 1", "Bus 2", "Bus 3", "Bus 4", "Clipping", "Show If", "  Index", "  Less or Equal to", "Show If", "  Index",
    "  Equal To", "Show If", "  Index", "  More or Equal to", "Radius", "Digits", "Positions", "Decimals",
    "Click Step", "Hold Step", "Wrap-around", "Lo Yellow Value", "Hi Yellow Value", "Lo Red Value", "Hi Red Value",
    "Radio Type", "Digit", "Rotary Type", "Orientation", "Offset", "Has Detents", "Is Draggable", "Click Radius",
    "  Y difference", "Hole Radius", "Click X Offset", "Click y Offset", "X Offset", "Y Offset", "Deflection Src",
    "   Pixels", "Rotation Offset X", "Rotation Offset Y", "Rows", "Period Width", "Cursor", "Tool Tip", "Comment",
    "Center Offset Y", "Airports", "Localizers", "VORs", "NDBs", "Fixes", "Route Lines", "Route Fixes", "TCAS",
    "Weather", "Orientation"};

// Same index as kPropNames; get_nth_cell looks it up with the number taken from prop_cache.
// Neighbouring literals without a comma join into one text, so a lost comma merges two entries and
// moves the later ones up by one property.
const char* const kPropHelp[pnl_prop_count] = {
    "The name of this instrument.  The instrument name does not affect how it works; you can name the instrument "
    "anything to help orgnize your panel.",
    "The horizontal position of the instrument on the panel.",
    "The vertical position of the instrument on the panel.",
    "A ratio increasing or decreasing the instrument's size.  You can also just make the instrument's background "
    "image larger.",
    "Check this to make this instrument show the co-pilot side systems.",
    "Wrap value at bottom of keyframe table.",
    "Wrap value at top of keyframe table.",
    "", "", "", "", "", "",
    "The image to be used for the instrument background.  Many instruments can use the same background.",
    "The dataref that will provide data to this instrument.",
    "The array index for the dataref for this instrument.",
    "The command that is run when this instrument is clicked.",
    "Mechanical instruments are not lit.\nBack-lit instruments have their _LIT texture added to the regular "
    "texture.  If power fails, the regular texture is still visible.\nGlass instruments disappear entirely when the "
    "power fails.",
    "Mechanical instruments are not lit.\nBack-lit instruments have their _LIT texture added to the regular "
    "texture.  If power fails, the regular texture is still visible.\n.",
    "Which lighting rheostat controls this instrument's brightness?",
    "This instrument is powered via the avionics master switch.",
    "This instrument can draw power from bus 1.",
    "This instrument can draw power from bus 2.",
    "This instrument can draw power from bus 3.",
    "This instrument can draw power from bus 4.",
    "If you check this, all drawing outside the bounary of the instrument's background will be clipped.",
    "", "", "", "", "", "", "", "", "",
    "The radius of the pie, in pixels.",
    "How many digits or characters does this instrument show.",
    "How many different positions does this rotry have?",
    "How many decimal places does this instrument show.",
    "How much the dataref changes when this instrument is clicked once.",
    "How much the dataref changes per second when the mouse is held down on the instrument.",
    "Check this to make the rheostat wrap around when it reaches its max value.",
    "Below this value, the pie turns yellow.",
    "Above this value, the pie turns yellow.",
    "Below this value, the pie turns red.",
    "Above this value, the pie turns red.",
    "Com Radio: this rheostat scrolls through the COM frequency range, with two rings.",
    "For transponder and one-ring ADF rheostats, which digit does this instrument edit?",
    "Auto: acts as a rotary unless there are only two positions.",
    "Orientation of the pointer.",
    "An offset in pixels to move the moving part away from the center of the instrument.",
    "If this is checked, the handle will have detents and tend to stick to those positions.",
    "If this is checked, the user can change the dataref by dragging this instrument.  Use this for bugs.",
    "The radius of the clickable hot-spot for this instrument.",
    "The radius of the clickable hot-spot for this instrument.",
    "The radius of the hole in the center of the hot spot.",
    "A horizontal offset for the instrument hotspot.",
    "A horizontal offset for the instrument hotspot.",
    "An offset in pixels to position the text on the instrument background.",
    "An offset in pixels to position the text on the instrument background.",
    "What navigation source offsets this needle laterally.",
    "The maximum offset in pixels laterally at max deflection.",
    "Horizontal offset for needle rotation.",
    "Horizontal offset for needle rotation.",
    "Number of rows for the LED.",
    "Width of period symbol, or 0 for default spacing.",
    "This overrides Zarvex's choice of cursor.",
    "A custom tooltip.",
    "Comments by the author.",
    "The offset of the map center from the instrument center.",
    "Show airports in this map layer.", "Show airports in this map layer.", "Show VORs in this map layer.",
    "Show NDBs in this map layer.", "Show fixes in this map layer.", "Show route lines in this map layer.",
    "Show route fixes in this map layer.", "Show TCAS in this map layer.", "Show weather in this map layer.",
    "Orientation of this map layer."};

// Property numbers of the sub-selected record, highest first, so that a row number is an index
// into it. There is one vector for all pnl_inst_props objects, and it is as fresh as the last
// get_num_columns call.
std::vector<int> prop_cache;

// Stands in the suggestion list when nothing matches. set_prop_for_type compares against this same
// text and drops it, so picking the placeholder leaves the field as it was.
const char* const k_no_matches = "<no matches>";
// The cut is made before finish_matches reverses the list, so it is the first 500 matches that
// stay.
constexpr std::size_t k_max_matches = 500;

// The suggestion list as the match list shows it: a placeholder when empty,
// last match first so the first one is at the top.
void finish_matches(std::vector<std::string>& m)
{
  if (m.empty()) m.push_back(k_no_matches);
  if (m.size() >= 2) std::reverse(m.begin(), m.end());
}

// Substring test that ignores case. An empty needle is found at the start of a non-empty name, so
// an empty search box lists the catalogue from its beginning.
bool contains_blind(const std::string& hay, const std::string& needle)
{
  // tolower is undefined for negative values, which a plain char above 127 may have, hence the
  // casts to unsigned char.
  auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end(),
                        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
  return it != hay.end();
}

void dref_filter(const std::string& typed, std::vector<std::string>& out)
{
  out.clear();
  // The size test ends the scan at the cap, so a broad search does not walk the whole table.
  for (int i = 0; i < gFunctionItemCount && out.size() < k_max_matches; ++i)
    if (gFunctionItems[i].name != nullptr && contains_blind(gFunctionItems[i].name, typed)) out.push_back(gFunctionItems[i].name);
  finish_matches(out);
}

// Extends the typed text to the longest prefix shared by all the names that start with it. With
// the names "a/speed" and "a/spin", typing "a" gives "a/sp". Unlike the filter it respects case.
// It returns 1 when the text grew, and otherwise returns 0 and leaves it alone.
int dref_tab(std::string& text)
{
  std::string common;
  bool any = false;
  for (int i = 0; i < gFunctionItemCount; ++i) {
    const char* n = gFunctionItems[i].name;
    if (n == nullptr || std::strncmp(n, text.c_str(), text.size()) != 0) continue;
    if (!any) {
      common = n;
      any = true;
    } else {
      // Shortens the shared prefix to what this name also has. A shorter name ends the loop at its
      // terminator, which matches no character of common.
      std::size_t k = 0;
      while (k < common.size() && n[k] == common[k]) ++k;
      common.resize(k);
    }
  }
  if (!any || common.size() <= text.size()) return 0;
  text = common;
  return 1;
}

void cmnd_filter(const std::string& typed, std::vector<std::string>& out)
{
  cmnd.get_cmnds_by_filter(typed, out);
  // The command search has no limit of its own in this call, so the list is cut here, before it is
  // reversed.
  if (out.size() > k_max_matches) out.resize(k_max_matches);
  finish_matches(out);
}

int cmnd_tab(std::string& text) { return cmnd.tab_complete_cmnd(text); }

void imag_filter(const std::string& typed, std::vector<std::string>& out)
{
  PNG_get_filter_matches(typed, out);
  if (out.size() > k_max_matches) out.resize(k_max_matches);
  finish_matches(out);
}

int imag_tab(std::string& text) { return PNG_get_tab_completion(text); }

// The sub-selection may name no record at all, so slots go through this test before they index
// pnl_records().
bool in_records(int slot) { return slot >= 0 && slot < pnl_num_records(); }

// How one property is shown and stored: a float, an int, a flag bit or a
// text of the record.
enum class kind { f, i, bit, flag_bit, text, enumeration };

// Where a property lives and how it may be edited. k tells which member pointer is set; the others
// stay null and must not be followed. For flag_bit none is set, because the bit lies in
// edit_flags. For floats and ints, lo and hi serve both as the range given to the cell and as the
// clamp on a store.
struct prop_desc {
  kind k = kind::f;
  float veh_panl_class::*f = nullptr;
  std::int32_t veh_panl_class::*i = nullptr;
  char (veh_panl_class::*t)[panl_name_len] = nullptr;
  int mask = 0;
  float lo = -1e6f, hi = 1e6f;
  int decimals = 2;
  const char* choices = "";
};

prop_desc fl(float veh_panl_class::*m, float lo = -1e6f, float hi = 1e6f, int decimals = 2)
{
  prop_desc d;
  d.k = kind::f;
  d.f = m;
  d.lo = lo;
  d.hi = hi;
  d.decimals = decimals;
  return d;
}
prop_desc in(std::int32_t veh_panl_class::*m, float lo = -1e6f, float hi = 1e6f)
{
  prop_desc d;
  d.k = kind::i;
  d.i = m;
  d.lo = lo;
  d.hi = hi;
  return d;
}
// Several properties can share one int: 20 to 24 are the bits 1, 2, 4, 8 and 16 of bus_src. A
// store changes just the bits of its own mask.
prop_desc bits(std::int32_t veh_panl_class::*m, int mask)
{
  prop_desc d;
  d.k = kind::bit;
  d.i = m;
  d.mask = mask;
  return d;
}
// Takes no member pointer, since get_prop_for_type and set_prop_for_type apply this mask to
// edit_flags directly.
prop_desc flag(int mask)
{
  prop_desc d;
  d.k = kind::flag_bit;
  d.mask = mask;
  return d;
}
prop_desc tx(char (veh_panl_class::*m)[panl_name_len])
{
  prop_desc d;
  d.k = kind::text;
  d.t = m;
  return d;
}
prop_desc en(std::int32_t veh_panl_class::*m, const char* choices)
{
  prop_desc d;
  d.k = kind::enumeration;
  d.i = m;
  d.choices = choices;
  return d;
}

// Maps a property number to its record field. False means no field: 0, 4, 67 and 68 are handled by
// the callers before they ask, and 7 to 12 have no mapping, so they show as an empty cell. Some
// numbers share a field under another label, such as 36 and 37 on digits, 38 and 47 on decimals,
// or 50, 55 and 69 on offset. No type lists two numbers of such a group, so the rows do not
// compete.
bool describe(int p, prop_desc& d)
{
  using V = veh_panl_class;
  switch (p) {
    case 1: d = fl(&V::ins_x, -10000, 10000, 1); return true;
    case 2: d = fl(&V::ins_y, -10000, 10000, 1); return true;
    case 3: d = fl(&V::ins_size, 0.01f, 100, 2); return true;
    case 5: d = flag(KF_WRAP_BOTTOM); return true;
    case 6: d = flag(KF_WRAP_TOP); return true;
    case 13: d = tx(&V::pngfile); return true;
    case 14: d = tx(&V::dataref_use); return true;
    case 15: d = in(&V::dref_use_idx, -1, 9999); return true;
    case 16: d = tx(&V::cmdstring); return true;
    // Properties 17 and 18 edit the same field with different choices. Generic instruments get 17,
    // with Glass, and the others get 18.
    case 17: d = en(&V::lighting_mode, "Mechanical-Back-lit-Glass"); return true;
    case 18: d = en(&V::lighting_mode, "Mechanical-Back-lit"); return true;
    case 19: d = in(&V::light_rheo, 0, 15); return true;
    case 20: d = bits(&V::bus_src, 1); return true;
    case 21: d = bits(&V::bus_src, 2); return true;
    case 22: d = bits(&V::bus_src, 4); return true;
    case 23: d = bits(&V::bus_src, 8); return true;
    case 24: d = bits(&V::bus_src, 16); return true;
    // Built as an int and then turned into a check box on bit 1; as a bit it no longer uses the 0
    // to 1 range when stored.
    case 25: d = in(&V::clip, 0, 1); d.k = kind::bit; d.mask = 1; return true;
    case 26: d = tx(&V::dataref_lo); return true;
    case 27: d = in(&V::dref_lo_idx, -1, 9999); return true;
    case 28: d = fl(&V::check_lo); return true;
    case 29: d = tx(&V::dataref_eq); return true;
    case 30: d = in(&V::dref_eq_idx, -1, 9999); return true;
    case 31: d = fl(&V::check_eq); return true;
    case 32: d = tx(&V::dataref_hi); return true;
    case 33: d = in(&V::dref_hi_idx, -1, 9999); return true;
    case 34: d = fl(&V::check_hi); return true;
    case 35: d = fl(&V::click_rad, 0, 10000, 1); return true;
    case 36: d = in(&V::digits, 0, 20); return true;
    case 37: d = in(&V::digits, 1, 100); return true;
    case 38: d = in(&V::decimals, 0, 10); return true;
    case 39: d = fl(&V::rhe_step1); return true;
    case 40: d = fl(&V::rhe_step2); return true;
    case 41: d = bits(&V::wrap_rheo, 1); return true;
    case 42: d = fl(&V::lo_yel_val); return true;
    case 43: d = fl(&V::hi_yel_val); return true;
    case 44: d = fl(&V::lo_red_val); return true;
    case 45: d = fl(&V::hi_red_val); return true;
    case 46: d = en(&V::radio_type, "Com Radio-Nav Radio-ADF-Transponder-ADF (3 Ring)"); return true;
    case 47: d = in(&V::decimals, 0, 10); return true;
    case 48:
      d = en(&V::rotary_type, "Auto-Rotary-Left/Right-Up-Down-Push Button-Momentary-No Click-Rheostat-Radio");
      return true;
    case 49: d = in(&V::is_vertical, 0, 3); return true;
    case 50: d = fl(&V::offset); return true;
    case 51: d = bits(&V::has_detents, 1); return true;
    case 52: d = bits(&V::is_draggable, 1); return true;
    case 53: d = fl(&V::click_rad, 0, 10000, 1); return true;
    case 54: d = fl(&V::click_rad_dy, 0, 10000, 1); return true;
    case 55: d = fl(&V::offset, 0, 10000, 1); return true;
    case 56: d = in(&V::click_dx, -10000, 10000); return true;
    case 57: d = in(&V::click_dy, -10000, 10000); return true;
    case 58: d = fl(&V::needle_offset_x); return true;
    case 59: d = fl(&V::needle_offset_y); return true;
    case 60: d = in(&V::deflect_src, 0, 10); return true;
    case 61: d = fl(&V::deflect_offset); return true;
    case 62: d = fl(&V::needle_offset_x); return true;
    case 63: d = fl(&V::needle_offset_y); return true;
    case 64: d = in(&V::led_rows, 0, 100); return true;
    case 65: d = in(&V::period_width, 0, 100); return true;
    case 66: d = in(&V::custom_cursor, 0, 100); return true;
    case 69: d = fl(&V::offset); return true;
    case 70: case 71: case 72: case 73: case 74: case 75: case 76: case 77: case 78:
      // The nine layer properties are consecutive, so the bit follows from the number: 70 gives 1,
      // 73 gives 8 and 78 gives 256. They have to stay together and in this order, or stored layer
      // masks would change meaning.
      d = bits(&V::map_layer, 1 << (p - 70));
      return true;
    case 79: d = in(&V::map_orientation, 0, 3); return true;
    default: return false;
  }
}

}  // namespace

const std::string& get_prop_name(int p)
{
  // The strings are built once and kept, because the function hands out a reference. A number
  // outside 0 to 79, including a key-frame property, gets the shared empty string.
  static std::vector<std::string> names(kPropNames, kPropNames + pnl_prop_count);
  static const std::string none;
  return p >= 0 && p < pnl_prop_count ? names[static_cast<size_t>(p)] : none;
}

// Adds to props the numbers that make sense for the record's type; it does not clear the set
// first. Being a std::set, it sorts them and drops repeats, so the order of the inserts below does
// not matter. A slot outside the records adds nothing.
void get_props_for_type(int slot, std::set<int>& props)
{
  if (!in_records(slot)) return;
  const int t = pnl_records()[slot].ins_type;
  // Four buses have properties, 21 to 24, so the count is held to 0 to 4. An aircraft with two
  // buses gets the rows 21 and 22; a larger count would run on into 25, which is clipping.
  const int buses = std::clamp(veh[0].acf_num_buses, 0, 4);
  // Name, tool tip and comment are offered for every record, groups included.
  props.insert({0, 67, 68});
  if (t == pnl_group_type) {
    for (int p = 26; p <= 34; ++p) props.insert(p);
    return;
  }
  auto add = [&](std::initializer_list<int> l) { props.insert(l); };
  auto bus_rows = [&] {
    for (int b = 0; b < buses; ++b) props.insert(21 + b);
  };
  // These types take the long, editable set of properties. The remaining ones stop at lighting,
  // knob number and buses.
  const bool generic = (t >= 795 && t <= 804) || t == 875 || t == 876 || t == 890 || t == 893 || (t >= 895 && t <= 897);
  if (!generic) {
    add({18, 19});
    bus_rows();
    return;
  }
  add({13, 20, 17, 19, 25});
  bus_rows();
  // Types 795 and 876 get no dataref, and so no index and no wrap flags for a key-frame table
  // either.
  if (t != 795 && t != 876) add({14, 15, 5, 6});
  for (int p = 26; p <= 34; ++p) props.insert(p);
  switch (t) {
    case 795: add({16, 53, 54, 56, 57, 66}); break;
    case 796: add({37, 39, 40, 48, 53, 54, 55, 56, 57, 66}); break;
    case 797:
    case 875: add({39, 40, 41, 53, 54, 55, 56, 57, 66}); break;
    case 798: add({46, 47, 53, 56, 57}); break;
    case 799: add({51, 53}); break;
    case 800: add({36, 38, 64, 65}); break;
    case 801: add({36}); break;
    case 802: add({50, 52, 53, 60, 61, 62, 63}); break;
    case 803: add({35, 42, 43, 44, 45, 50}); break;
    case 890: add({49, 50, 52, 53}); break;
    case 893: add({58, 59}); break;
    // The two types divide the layers between them: 895 offers all but 77, and 896 offers 77
    // alone.
    case 895: add({69, 70, 71, 72, 73, 74, 75, 76, 78, 79}); break;
    case 896: add({69, 77, 79}); break;
    // 804, 876 and 897 arrive here and keep just the rows added above the switch.
    default: break;
  }
}

// Fills in type, value, range and editing hooks. It does not reset the cell, so selection and
// disclosure flags must be cleared beforehand, as get_nth_cell does. With a bad slot the cell is
// left untouched.
void get_prop_for_type(int slot, int p, pnl_cell_content& cell)
{
  if (!in_records(slot)) return;
  veh_panl_class& r = pnl_records()[slot];
  cell.can_edit = 1;
  if (p >= pnl_prop_kf_first) {
    // Key-frame numbers run in threes from 80: input, output, power. Number 87 is 7 past the
    // start, so k is 2 and j is 1, which is kf_output[2].
    const int k = (p - pnl_prop_kf_first) / 3, j = (p - pnl_prop_kf_first) % 3;
    float* arrays[3] = {r.kf_input, r.kf_output, r.kf_power};
    cell.cell_type = cell_float;
    // A number past the last array slot reads as 0 instead of reaching beyond the arrays.
    cell.float_value = k < panl_key_frames ? arrays[j][k] : 0.0f;
    cell.digits = 1;
    cell.decimals = 3;
    cell.min_value = -1e9f;
    cell.max_value = 1e9f;
    return;
  }
  switch (p) {
    case 0:
      cell.cell_type = cell_text;
      // The length is bounded by the array, so a name that fills it without a terminator is still
      // read correctly.
      cell.text = std::string(r.name, strnlen(r.name, sizeof r.name));
      return;
    case 4:
      cell.cell_type = cell_check;
      cell.int_value = (r.ins_specs & 2) != 0 ? 1 : 0;
      return;
    case 67:
    case 68:
      cell.cell_type = cell_text;
      cell.text = p == 67 ? r.tooltip : r.comment;
      return;
    default: break;
  }
  prop_desc d;
  if (!describe(p, d)) {
    cell.cell_type = cell_none;
    return;
  }
  cell.min_value = d.lo;
  cell.max_value = d.hi;
  switch (d.k) {
    case kind::f:
      cell.cell_type = cell_float;
      cell.float_value = r.*d.f;
      cell.digits = 1;
      cell.decimals = d.decimals;
      break;
    case kind::i:
      cell.cell_type = cell_int;
      cell.int_value = r.*d.i;
      cell.digits = 1;
      break;
    case kind::bit:
      cell.cell_type = cell_check;
      cell.int_value = (r.*d.i & d.mask) != 0 ? 1 : 0;
      break;
    case kind::flag_bit:
      cell.cell_type = cell_check;
      cell.int_value = (r.edit_flags & d.mask) != 0 ? 1 : 0;
      break;
    case kind::text:
      cell.cell_type = cell_text;
      cell.text = std::string(r.*d.t, strnlen(r.*d.t, panl_name_len));
      // These four texts name datarefs, 16 names a command and 13 an image, so each gets the
      // matching search list and tab completion. A new text property without an entry here is a
      // plain text cell.
      if (p == 14 || p == 26 || p == 29 || p == 32) {
        cell.cell_type = cell_text_filtered;
        cell.filter_func = dref_filter;
        cell.tab_func = dref_tab;
      } else if (p == 16) {
        cell.cell_type = cell_text_filtered;
        cell.filter_func = cmnd_filter;
        cell.tab_func = cmnd_tab;
      } else if (p == 13) {
        cell.cell_type = cell_text_filtered;
        cell.filter_func = imag_filter;
        cell.tab_func = imag_tab;
      }
      break;
    case kind::enumeration:
      cell.cell_type = cell_enum;
      cell.text = d.choices;
      // A negative stored value is shown as choice 0; the record itself is not changed by showing
      // it.
      cell.int_value = std::max(0, r.*d.i);
      break;
  }
}

// Counterpart of get_prop_for_type, using the same numbers and ranges. Numbers without a field are
// ignored. It opens no undo step itself; set_nth_cell does that around it.
void set_prop_for_type(int slot, int p, const pnl_cell_content& cell)
{
  if (!in_records(slot)) return;
  veh_panl_class& r = pnl_records()[slot];
  if (p >= pnl_prop_kf_first) {
    const int k = (p - pnl_prop_kf_first) / 3, j = (p - pnl_prop_kf_first) % 3;
    float* arrays[3] = {r.kf_input, r.kf_output, r.kf_power};
    // NaN and infinity are dropped, leaving the old value. They have to be tested first, as
    // clamping would let a NaN through.
    if (k < panl_key_frames && std::isfinite(cell.float_value)) arrays[j][k] = std::clamp(cell.float_value, -1e9f, 1e9f);
    return;
  }
  switch (p) {
    case 0: pnl_set_name(r, cell.text); return;
    // Bit 2 alone is changed, so the other bits of ins_specs survive. The cast is there because
    // the bit operators work in int.
    case 4: r.ins_specs = static_cast<unsigned char>(cell.int_value ? (r.ins_specs | 2) : (r.ins_specs & ~2)); return;
    case 67: r.tooltip = cell.text; return;
    case 68: r.comment = cell.text; return;
    default: break;
  }
  prop_desc d;
  if (!describe(p, d)) return;
  switch (d.k) {
    case kind::f:
      if (std::isfinite(cell.float_value)) r.*d.f = std::clamp(cell.float_value, d.lo, d.hi);
      break;
    case kind::i:
      // The clamp is done in float because the limits are floats. Whole numbers are exact there up
      // to 16777216, and the limits stop at 1e6.
      r.*d.i = static_cast<std::int32_t>(std::clamp(static_cast<float>(cell.int_value), d.lo, d.hi));
      break;
    case kind::bit: r.*d.i = cell.int_value ? (r.*d.i | d.mask) : (r.*d.i & ~d.mask); break;
    case kind::flag_bit:
      r.edit_flags = static_cast<unsigned char>(cell.int_value ? (r.edit_flags | d.mask) : (r.edit_flags & ~d.mask));
      break;
    case kind::text: {
      if (cell.text == k_no_matches) break;
      char* field = r.*d.t;
      // Clearing the whole field and copying one byte less than its size keeps it terminated.
      // Longer text is cut, and nothing of an earlier, longer name remains behind the new one.
      std::memset(field, 0, panl_name_len);
      std::strncpy(field, cell.text.c_str(), panl_name_len - 1);
      break;
    }
    case kind::enumeration: r.*d.i = std::max(0, cell.int_value); break;
  }
}

// Besides counting, this rebuilds prop_cache for the sub-selected record, so it has to run before
// the rows and cells of a new sub-selection are asked for. With no valid record the cache becomes
// empty.
int pnl_inst_props::get_num_columns()
{
  const int e = pnl_get_panel_subsel();
  std::set<int> props;
  if (in_records(e)) get_props_for_type(e, props);
  // Copied in reverse because row 0 is the bottom row: the highest number goes there, and Name,
  // number 0, ends up on top.
  prop_cache.assign(props.rbegin(), props.rend());
  // The bar shows properties 0 to 4 as five pairs of label and value, hence ten columns.
  if (!is_list) return 10;
  if (!in_records(e)) return 1;
  return is_kf ? 7 : 2;
}

int pnl_inst_props::get_num_rows()
{
  const int e = pnl_get_panel_subsel();
  if (!is_list) return g_panel_sel->empty() ? 0 : 1;
  if (!in_records(e)) return 0;
  // The stored count is clamped to the array size, since get_nth_cell counts its rows from the
  // same clamped number.
  if (is_kf) return std::clamp(pnl_records()[e].kf_count, 0, panl_key_frames);
  return static_cast<int>(prop_cache.size());
}

std::string pnl_inst_props::get_nth_header(int col)
{
  if (!is_kf) return col == 0 ? UTL_translate_string("Property") : col == 1 ? UTL_translate_string("Value") : "";
  const int e = pnl_get_panel_subsel();
  const int t = in_records(e) ? pnl_records()[e].ins_type : -1;
  switch (col) {
    case 1: return UTL_translate_string("Input");
    case 2:
      // What the output column means depends on the type, so the heading names the unit or says
      // that the column has no use.
      switch (t) {
        case 795: case 875: case 876: case 893: return UTL_translate_string("(Not used)");
        case 796: return UTL_translate_string("Image Number");
        case 797: case 802: case 803: return UTL_translate_string("Degrees");
        case 798: return UTL_translate_string("Hz");
        case 799: case 804: case 890: return UTL_translate_string("Pixels");
        case 800: case 801: return UTL_translate_string("Any");
        default: return UTL_translate_string("Output");
      }
    case 3: return UTL_translate_string("Curve");
    default: return "";
  }
}

void pnl_inst_props::get_nth_cell(int col, int row, pnl_cell_content& cell)
{
  cell.cell_type = cell_none;
  // Callers may reuse one cell object, so flags from the previous cell are cleared before any
  // early return.
  cell.is_selected = cell.has_triangle = cell.is_open = cell.indent = 0;
  cell.can_select = cell.can_disclose = cell.can_drag = 0;
  const int e = pnl_get_panel_subsel();
  if (!in_records(e)) return;
  if (!is_list) {
    // Even columns are labels and odd ones values; column 7 is the value of property 3, Size.
    if (col % 2 == 0) {
      cell.cell_type = cell_text;
      cell.can_edit = 0;
      cell.text = UTL_translate_string(get_prop_name(col / 2));
    } else {
      get_prop_for_type(e, col / 2, cell);
    }
    return;
  }
  if (!is_kf) {
    if (row < 0 || row >= static_cast<int>(prop_cache.size())) return;
    const int p = prop_cache[static_cast<size_t>(row)];
    if (col == 0) {
      cell.cell_type = cell_text;
      cell.can_edit = 0;
      cell.text = UTL_translate_string(get_prop_name(p));
      cell.help = UTL_translate_string(kPropHelp[p]);
    } else {
      get_prop_for_type(e, p, cell);
    }
    return;
  }
  const int n = std::clamp(pnl_records()[e].kf_count, 0, panl_key_frames);
  // Key frames are listed bottom up like the properties: with 5 of them, row 0 is index 4 and row
  // 4 is index 0. Column 0 shows the index plus one.
  const int k = n - row - 1;
  if (k < 0) return;
  switch (col) {
    case 0:
      cell.cell_type = cell_text;
      cell.can_edit = 0;
      cell.text = std::to_string(k + 1);
      break;
    case 1:
    case 2:
    case 3:
      // Row 0 is the last key frame. Nothing follows it, so it has no curve to edit.
      if (col == 3 && row == 0) break;
      get_prop_for_type(e, pnl_prop_kf_first + 3 * k + (col - 1), cell);
      break;
    case 4:
      cell.cell_type = cell_button;
      cell.text = "delete_keyframe.png";
      // The button goes dead at two key frames, the same minimum that set_nth_cell enforces.
      cell.can_edit = n > 2;
      break;
    case 5:
      cell.cell_type = cell_button;
      cell.text = "add_keyframe.png";
      cell.can_edit = n < panl_key_frames;
      break;
    case 6:
      cell.cell_type = cell_button;
      cell.text = "goto_keyframe.png";
      cell.can_edit = 1;
      break;
    default: break;
  }
}

namespace {

void delete_key_frame(veh_panl_class& r, int k)
{
  // k comes from the edited instrument, and with apply_to_all a target may have fewer key frames
  // than that.
  if (k >= r.kf_count) return;
  // Closes the gap by moving the later entries down one place in all three arrays, which must stay
  // in step.
  for (int i = k; i + 1 < r.kf_count; ++i) {
    r.kf_input[i] = r.kf_input[i + 1];
    r.kf_output[i] = r.kf_output[i + 1];
    r.kf_power[i] = r.kf_power[i + 1];
  }
  --r.kf_count;
}

// A target with a full table gets no new key frame.
void add_key_frame(veh_panl_class& r, int k)
{
  const int m = r.kf_count;
  if (k >= m || m >= panl_key_frames) return;
  // Runs from the end downwards so that no entry is overwritten before it has been moved. It
  // leaves slot k + 1 free.
  for (int i = m; i > k + 1; --i) {
    r.kf_input[i] = r.kf_input[i - 1];
    r.kf_output[i] = r.kf_output[i - 1];
    r.kf_power[i] = r.kf_power[i - 1];
  }
  const bool last = k == m - 1;
  // After the shift the old neighbour sits at k + 2, so the new key frame lies halfway: inputs 10
  // and 20 give 15. After the last key frame there is no neighbour, so it starts as a copy.
  r.kf_input[k + 1] = last ? r.kf_input[k] : (r.kf_input[k] + r.kf_input[k + 2]) / 2;
  r.kf_output[k + 1] = last ? r.kf_output[k] : (r.kf_output[k] + r.kf_output[k + 2]) / 2;
  r.kf_power[k + 1] = r.kf_power[k];
  // Both ends of the new stretch need a positive power, so 0 or less becomes 1. This also covers
  // the former last key frame, whose curve cell was hidden.
  if (r.kf_power[k] <= 0) r.kf_power[k] = 1.0f;
  if (r.kf_power[k + 1] <= 0) r.kf_power[k + 1] = 1.0f;
  ++r.kf_count;
}

}  // namespace

// Finds the property or key frame behind the cell in the same way as get_nth_cell, then applies
// the change to the sub-selected record, or to the whole selection when apply_to_all is set.
void pnl_inst_props::set_nth_cell(int col, int row, const pnl_cell_content& cell)
{
  const int e = pnl_get_panel_subsel();
  if (!in_records(e)) return;
  int p = 0, k = 0;
  if (!is_list) {
    p = col / 2;
  } else if (!is_kf) {
    if (row < 0 || row >= static_cast<int>(prop_cache.size())) return;
    p = prop_cache[static_cast<size_t>(row)];
  } else {
    k = std::clamp(pnl_records()[e].kf_count, 0, panl_key_frames) - row - 1;
    if (k < 0) return;
    p = pnl_prop_kf_first + 3 * k + (col - 1);
  }
  // If an undo step is already open, this edit joins it, and the code that opened it closes it.
  // Otherwise one step covers all targets, so a single undo reverts them together.
  const bool began = !UNDO_command_in_progress();
  if (began) UNDO_BeginCommand("Edit Instrument");
  std::set<int> targets;
  if (hwr_stg.apply_to_all)
    targets = *g_panel_sel;
  else
    targets.insert(e);
  for (int s : targets) {
    if (!in_records(s)) continue;
    veh_panl_class& r = pnl_records()[s];
    if (is_kf && col == 4) {
      // Too few key frames to lose one: the table keeps at least two.
      if (r.kf_count > 2) delete_key_frame(r, k);
    } else if (is_kf && col == 5) {
      add_key_frame(r, k);
    } else if (is_kf && col == 6) {
      // Changes no record: it writes the key frame's input value to the target's dataref, so that
      // the instrument moves to that key frame.
      if (k < r.kf_count && r.dataref_use[0] != 0) zav_set_dref_to(r.dataref_use, r.kf_input[k]);
    } else {
      set_prop_for_type(s, p, cell);
    }
  }
  if (began) UNDO_CompleteCommand();
}
