// The custom array data references: per-piece control-surface tables and
// per-element values spanning the wing elements, propeller rings and door
// shapes, the failure modes, the weapon slots' state, the ignition keys,
// and the airfoil-name lists of the wing elements. Each element of a flat
// sequence is addressed by its flat index; requests follow the window rule
// of every array accessor.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "fm/flt.h"
#include "obj/obj_datarefs.h"
#include "plugins/zvdatarefs_access.h"
#include "plugins/zvdatarefs_custom.h"
#include "shell/shell_globals.h"
#include "veh/aifl_one_class.h"
#include "veh/veh.h"
#include "veh/veh_companion_path.h"

namespace {

constexpr int wing_pieces = veh_wings * wing_els;  // 560
constexpr int door_values = door_rows * door_rows * 3;
constexpr int afl_name_chars = 40;
constexpr int afl_list_bytes = veh_wings * afl_name_chars;  // 2240
constexpr int ignition_start = 4;

veh_class& design() { return veh[0]; }

// The piece table of a wing element a selector names, or null.
int* piece_table(veh_wing_class& w, int s)
{
  switch (s) {
    case 10: return w.ailn1;
    case 11: return w.ailn2;
    case 12: return w.spoi1;
    case 13: return w.flap1;
    case 14: return w.flap2;
    case 15: return w.slat1;
    case 16: return w.sbrk1;
    case 17: return w.yawbr;
    case 18: return w.elev1;
    case 19: return w.rudd1;
    case 20: return w.rudd2;
    case 25: return w.inc_ailn1;
    case 26: return w.inc_ailn2;
    case 27: return w.inc_vect;
    default: return nullptr;
  }
}

int& piece(int s, int j) { return piece_table(design().wing[j / wing_els], s)[j % wing_els]; }

// A released free flyer is in flight (1); one still carried is on the
// aircraft (0); an empty or detonated slot is 2.
int weapon_state(const wpn_class& w)
{
  if (!w.exists) return 2;
  return w.free_flyer == 0 || w.fired == 0 ? 0 : 1;
}

float* door_value(int s, int j)
{
  veh_door_class& d = design().door[s == 21 ? j / 3 : j / door_values];
  if (s == 21) return &d.xyz[j % 3];
  float* block = s == 22 ? &d.geo[0][0][0] : &d.nrm[0][0][0];
  return block + j % door_values;
}

// The engine ratio arrays: the value over the design's limit of it.
float* engine_ratio_field(int s, int e)
{
  flt_engn_class& n = flt[0].engn[e];
  switch (s) {
    case 78: return &n.EGT_c;
    case 79: return &n.ITT_c;
    case 80: return &n.CHT_c;
    case 81: return &n.oil_press_psi;
    default: return &n.oil_temp_c;
  }
}

float engine_limit(int s)
{
  const veh_class& v = design();
  switch (s) {
    case 78: return v.acf_max_EGT;
    case 79: return v.acf_max_ITT;
    case 80: return v.acf_max_CHT;
    case 81: return v.acf_nom_oilP;
    default: return v.acf_max_oilT;
  }
}

// A limit of 0 in the design reads and writes nothing sensible: the ratio
// reads 0 and a write leaves the value.
float engine_ratio(int s, int e)
{
  const float limit = engine_limit(s);
  return limit != 0.0f ? *engine_ratio_field(s, e) / limit : 0.0f;
}

void set_engine_ratio(int s, int e, float v)
{
  const float limit = engine_limit(s);
  if (limit != 0.0f && std::isfinite(v)) *engine_ratio_field(s, e) = v * limit;
}

// The flight state's per-element blocks of the wing surfaces, read-only.
int wing_state_length(int s)
{
  switch (s) {
    case 85: return flt_engines * engn_prop_rings;
    case 86: case 91: case 92: return flt_wings * flt_wing_subs;
    case 87: case 88: case 90: return flt_wings * flt_wing_els * flt_wing_subs;
    case 93: return flt_wings * flt_wing_els * 3;
    case 94: return wing_pieces;
    default: return 0;
  }
}

float wing_state_value(int s, int j)
{
  const flt_class& f = flt[0];
  constexpr int block = flt_wing_els * flt_wing_subs;
  switch (s) {
    case 85: return f.engn[j / engn_prop_rings].ring_vi[j % engn_prop_rings];
    case 86: case 91: case 92: return f.wing[j / flt_wing_subs].Q_centroid_MULT[j % flt_wing_subs];
    case 87: return f.wing[j / block].v_el[j % block / flt_wing_subs][j % flt_wing_subs];
    case 88: return f.wing[j / block].alpha_el[j % block / flt_wing_subs][j % flt_wing_subs];
    case 90: return f.wing[j / block].cl_el_raw[j % block / flt_wing_subs][j % flt_wing_subs];
    case 93: return f.wing[j / 30].force_XYZ[j % 30 / 3][0][j % 3];
    default: return design().wing[j / wing_els].inc_incid[j % wing_els];
  }
}

float point_xyz(int j)
{
  const flt_engn_class& n = flt[0].engn[j / 3];
  return j % 3 == 0 ? n.location_x_mtr : j % 3 == 1 ? n.location_y_mtr : n.location_z_mtr;
}

// The multiplayer requests span the aircraft in use; a write goes through
// the propulsion setters, so their limits hold, for every engine of a slot.
int aircraft_in_use() { return std::clamp(stg.num_acf, 0, static_cast<int>(flt.size())); }

float request(int s, int slot)
{
  const flt_engn_class& n = flt[static_cast<std::size_t>(slot)].engn[0];
  return s == 137 ? n.thro : s == 138 ? n.prop : s == 139 ? n.point_pitch_deg : n.mixt;
}

void set_request(int s, int slot, float v)
{
  for (int e = 0; e < veh[static_cast<std::size_t>(slot)].acf_num_engn && e < flt_engines; ++e) {
    if (s == 137) flt_class::set_thro(slot, e, v);
    else if (s == 138) flt_class::set_prop(slot, e, v);
    else if (s == 139) flt_class::set_ptch(slot, e, v);
    else flt_class::set_mixt(slot, e, v);
  }
}

// The published length of a float array, or 0 for no case.
int float_array_length(int s)
{
  switch (s) {
    case 2: return veh_props * prop_rings;
    case 9: return wing_pieces;
    case 21: return veh_doors * 3;
    case 22: case 23: return veh_doors * door_values;
    default: return 0;
  }
}

float& float_array_value(int s, int j)
{
  if (s == 2) return design().prop[j / prop_rings].ringarea[j % prop_rings];
  if (s == 9) return design().wing[j / wing_els].incidence[j % wing_els];
  return *door_value(s, j);
}

// The four airfoils of a wing element: root and tip, each at two Reynolds
// numbers; null where none is loaded.
const aifl_one_class* airfoil(const veh_wing_class& w, int k)
{
  const aifl_one_class* const a[4] = {w.afl_R0, w.afl_R1, w.afl_T0, w.afl_T1};
  return a[k];
}

// The airfoil arrays are read from the airfoils the design loaded; the
// airfoils are shared by every design that uses them, so they take no
// writes. A missing airfoil reads 0.
int airfoil_array_length(int s)
{
  switch (s) {
    case 28: case 29: case 30: case 31: case 34: return veh_wings * 4;
    case 32: case 33: return veh_wings * 2;
    case 35: case 36: case 37: return veh_wings * 4 * aifl_rows;
    default: return 0;
  }
}

float airfoil_value(int s, int j)
{
  const veh_wing_class& w = design().wing[j / (airfoil_array_length(s) / veh_wings)];
  if (s == 32 || s == 33) {
    const aifl_one_class* a = airfoil(w, (j % 2) * 2);  // root, tip
    return a ? (s == 32 ? a->t_rat : a->mach_div) : 0.0f;
  }
  if (s >= 35) {
    const int k = (j / aifl_rows) % 4, row = j % aifl_rows;
    const aifl_one_class* a = airfoil(w, k);
    return a ? (s == 35 ? a->cl : s == 36 ? a->cd : a->cm)[row] : 0.0f;
  }
  const aifl_one_class* a = airfoil(w, j % 4);
  if (!a) return 0.0f;
  switch (s) {
    case 28: return a->clB;
    case 29: return a->almin;
    case 30: return a->almax;
    case 31: return a->re_num;
    default: return a->clM;
  }
}

const std::string& airfoil_name(const veh_wing_class& w, int s)
{
  return s == 3 ? w.afl_file_R0 : s == 4 ? w.afl_file_R1 : s == 5 ? w.afl_file_T0 : w.afl_file_T1;
}

}  // namespace

int ZVGetFloatArrayDataCustom(void* ref, float* values, int offset, int count)
{
  const int s = dr_selector(ref);
  if (const int n = airfoil_array_length(s))
    return dr_get_array(values, offset, count, n, [s](int j) { return airfoil_value(s, j); });
  if (s >= 78 && s <= 82)
    return dr_get_array(values, offset, count, flt_engines, [s](int e) { return engine_ratio(s, e); });
  if (s == 84) return dr_get_array(values, offset, count, flt_engines * 3, point_xyz);
  if (const int n = wing_state_length(s))
    return dr_get_array(values, offset, count, n, [s](int j) { return wing_state_value(s, j); });
  if (s >= 137 && s <= 140)
    return dr_get_array(values, offset, count, aircraft_in_use(), [s](int slot) { return request(s, slot); });
  const int n = float_array_length(s);
  if (n == 0) return 0;
  return dr_get_array(values, offset, count, n, [s](int j) { return float_array_value(s, j); });
}

void ZVSetFloatArrayDataCustom(void* ref, float* values, int offset, int count)
{
  const int s = dr_selector(ref);
  if (s >= 78 && s <= 82) {
    dr_set_array(values, offset, count, flt_engines, [s](int e, float v) { set_engine_ratio(s, e, v); });
    return;
  }
  if (s >= 137 && s <= 140) {
    dr_set_array(values, offset, count, aircraft_in_use(), [s](int slot, float v) { set_request(s, slot, v); });
    return;
  }
  const int n = float_array_length(s);
  if (n == 0) return;
  dr_set_array(values, offset, count, n, [s](int j, float v) { float_array_value(s, j) = v; });
}

namespace {

// The idle-speed switch of engine e; a turbine or other non-piston engine
// also takes its mixture from it.
void set_idle_speed(flt_class& f, const veh_class& v, int e, int value)
{
  constexpr int last_piston_type = 1;  // carburetted and injected reciprocating engines
  f.engn[e].ENGN_idle_sel = value;
  if (v.engn[static_cast<std::size_t>(e)].type > last_piston_type) f.engn[e].mixt = value != 0 ? 1.0f : 0.5f;
}

}  // namespace

int ZVGetIntArrayDataCustom(void* ref, int* values, int offset, int count)
{
  const int s = dr_selector(ref);
  if (piece_table(design().wing[0], s))
    return dr_get_array(values, offset, count, wing_pieces, [s](int j) { return piece(s, j); });
  switch (s) {
    case 255:
      return dr_get_array(values, offset, count, fail_count, [](int i) { return flt[0].fail.state[i]; });
    case 257:
      return dr_get_array(values, offset, count, wpn_slots,
                          [](int i) { return weapon_state(veh[0].wpn[i]); });
    case 49:
      return dr_get_array(values, offset, count, flt_engines, [](int e) { return flt[0].engn[e].ENGN_idle_sel; });
    case 272:
      return dr_get_array(values, offset, count, flt_engines, [](int e) { return g_flt->engn[e].ENGN_idle_sel; });
    case 271:
      return dr_get_array(values, offset, count, flt_engines, [](int e) {
        return g_flt->starter_hit(e) ? ignition_start : g_flt->engn[e].ignition_on;
      });
    default: return 0;
  }
}

void ZVSetIntArrayDataCustom(void* ref, int* values, int offset, int count)
{
  const int s = dr_selector(ref);
  if (piece_table(design().wing[0], s)) {
    dr_set_array(values, offset, count, wing_pieces, [s](int j, int v) { piece(s, j) = v; });
    return;
  }
  switch (s) {
    case 255:
      dr_set_array(values, offset, count, fail_count, [](int i, int v) {
        flt[0].fail.state[i] = std::clamp(v, fail_state_working, fail_state_failed);
      });
      return;
    case 49:
      dr_set_array(values, offset, count, flt_engines, [](int e, int v) { set_idle_speed(flt[0], veh[0], e, v); });
      return;
    case 272:
      dr_set_array(values, offset, count, flt_engines, [](int e, int v) { set_idle_speed(*g_flt, *g_veh, e, v); });
      return;
    case 271:
      dr_set_array(values, offset, count, flt_engines, [](int e, int v) {
        if (v == ignition_start) flt_class::hit_starter(static_cast<int>(g_flt - flt.data()), e);
        else g_flt->engn[e].ignition_on = v;
      });
      return;
    default: return;
  }
}

namespace {

// The folder of the user's livery in use, from the list of livery folders
// the design made when its liveries were last listed, so a read never
// lists the disk; empty for the own paint or a livery no longer listed.
std::string livery_path()
{
  const veh_class& v = design();
  const int index = v.acf_livery_index;
  if (index < 1 || index > static_cast<int>(v.livery_file_names.size())) return {};
  return veh_file_folder(v.acf_path_rel) + "liveries/" + v.livery_file_names[static_cast<std::size_t>(index - 1)] +
         "/";
}

int copy_text(const std::string& text, void* values, int offset, int count)
{
  if (!values) return static_cast<int>(text.size());
  // The bytes actually there, from the offset asked.
  const dr_window w(offset, count, static_cast<int>(text.size()));
  std::memcpy(values, text.data() + w.begin, static_cast<std::size_t>(w.size()));
  return w.size();
}

}  // namespace

// The livery folder, or the airfoil names of every wing element packed one
// after the other, each ended by a NUL unless it has 40 characters or more.
int ZVGetByteArrayDataCustom(void* ref, void* values, int offset, int count)
{
  const int s = dr_selector(ref);
  if (s == 1) return copy_text(livery_path(), values, offset, count);
  if (s < 3 || s > 6) return 0;
  std::string list;
  for (const veh_wing_class& w : design().wing) {
    const std::string& name = airfoil_name(w, s);
    if (name.size() >= afl_name_chars) list.append(name, 0, afl_name_chars);
    else list.append(name).push_back('\0');
  }
  if (!values) return afl_list_bytes;
  return copy_text(list, values, offset, count);
}

// The lists are not taken back into the design: the wing elements keep
// their airfoils.
void ZVSetByteArrayDataCustom(void*, void*, int, int) {}
