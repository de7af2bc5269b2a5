/*
 * Turns the text of lights.txt into records in g_light_info. OBJ_lights_init_from_disk walks the
 * file line by line, and the keyword table hands each known line to a handler, which reads its
 * operands through the shared light_file_state and stores the finished record. Order in the file
 * counts: grid sizes and parameter names apply to the records after them. After the last line,
 * unneeded parameter entries are trimmed and grid cells that no light uses are printed.
 */
#include "obj/obj_light_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "obj/obj_light_table.h"
#include "plugins/zvpm_bridge.h"
#include "plugins/zvpm_loader.h"
#include "shell/alerts.h"
#include "shell/shell_globals.h"
#include "tex/tman.h"
#include "utl/file_header.h"
#include "utl/stats.h"
#include "utl/txt_scan.h"
#include "utl/xmap.h"

namespace {

constexpr int light_file_versions[] = {850, 0};
constexpr int max_light_textures = 4;
constexpr int light_texture_flags = 0x80226;
// Block sizes are stored in multiples of 1024, above the corner codes of up to 768 that the vertex
// code adds.
constexpr float cell_code_block = 1024.0f;

// Slot-parameter entries each keyword can fill.
constexpr int hw_slot_entries = 11, ground_slot_entries = 6, sw_slot_entries = 13;

// Handlers build a record by start, then the slot reads in file order, then store. start wipes the
// previous record, while params and the used grid carry over between lines.
struct light_file_state {
  light_file_state(xmap_class& scanner, std::string dir) : x(scanner), folder(std::move(dir)) {}

  xmap_class& x;
  std::string folder;
  int texture_count = 0;
  std::vector<std::string> params;
  std::vector<bool> used;  // grid cells, row-major, clipped to the grid
  int used_cols = 0, used_rows = 0;

  // A record being read: the light and which parameter feeds each slot.
  param_light_t rec;
  std::string name;

  // The slot must lie below the entry count given to start, as slot_param holds just that many.
  // With parameters R G B, the operand G read for slot 1 leaves 0 in the slot and 1 in
  // slot_param[1].
  float value(int slot)
  {
    int index = -1;
    float v = 0.0f;
    read_param_or_float(x, params, index, v);
    rec.light.slot(slot) = v;
    rec.slot_param[static_cast<size_t>(slot)] = index;
    return v;
  }
  bool is_param(int slot) const { return rec.slot_param[static_cast<size_t>(slot)] != -1; }
  float number() { return x.TXT_flt_scan(); }
  int integer() { return x.TXT_int_scan(); }
  std::string word()
  {
    std::string w;
    x.TXT_str_scan_space(&w);
    return w;
  }

  void start(int kind, int entries)
  {
    rec = param_light_t{};
    rec.light.kind = kind;
    rec.slot_param.assign(static_cast<size_t>(entries), -1);
    name = word();
  }
  // emplace never overwrites, so a record stored earlier under the same name stays as it was.
  void store() { g_light_info.lights.emplace(name, rec); }
};

// Keeps the final slash so that a file name can be appended directly: a/b/lights.txt gives a/b/,
// and a bare name gives an empty folder.
std::string folder_of(const std::string& path)
{
  std::string_view p(path);
  if (!p.empty() && p.back() == '/') p.remove_suffix(1);
  const size_t slash = p.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(p.substr(0, slash + 1));
}

// A texture must stay inside the file's own folder.
bool texture_name_ok(const std::string& name)
{
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  size_t start = 0;
  while (start <= name.size()) {
    const size_t end = name.find_first_of("/\\", start);
    const std::string_view part =
        std::string_view(name).substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

// Sizes read as a cone's are negated; a zero (or parameter) size becomes -1
// so that the lookup negates the parameter value.
void negate_size(OBJ_lightinfo& l, int slot) { l.slot(slot) = l.slot(slot) == 0.0f ? -1.0f : -l.slot(slot); }

float round_half_away(float v) { return v < 0.0f ? -std::floor(-v + 0.5f) : std::floor(v + 0.5f); }

// Packs three operands into one slot: the whole number, the fraction of the phase, and the flag as
// the sign. Phase 0.25, whole 3 and flag 1 give 3.25; flag 0 gives -3.25. A phase named by a
// parameter counts as 0 here.
void packed_phase(light_file_state& s, int slot)
{
  s.value(slot);
  const float phase = s.rec.light.slot(slot);
  const float whole = s.number();
  const float flag = s.number();
  float packed = round_half_away(whole) + (phase - std::floor(phase));
  // Zero cannot carry the sign, as -0 compares equal to 0, so 0.5 takes its place.
  if (packed == 0.0f) packed = 0.5f;
  if (flag < 0.5f) packed = -packed;
  s.rec.light.slot(slot) = packed;
}

// Only cells inside the grid are marked, however far the block reaches.
void mark_cells(light_file_state& s, long long x0, long long y0, int n)
{
  if (n < 1) return;
  const int x_lo = static_cast<int>(std::clamp<long long>(x0, 0, s.used_cols));
  const int y_lo = static_cast<int>(std::clamp<long long>(y0, 0, s.used_rows));
  const int x_hi = static_cast<int>(std::clamp<long long>(x0 + n, 0, s.used_cols));
  const int y_hi = static_cast<int>(std::clamp<long long>(y0 + n, 0, s.used_rows));
  for (int y = y_lo; y < y_hi; ++y)
    for (int x = x_lo; x < x_hi; ++x) s.used[static_cast<size_t>(y) * s.used_cols + x] = true;
}

// n col row; the block's top-left cell is (n col, n row).
// A block reaching past the grid is clipped to it: sides no larger than the
// grid, and the block's column and row moved back inside, so no light
// samples outside its texture and no cell code overflows.
void clip_block(int& n, int& col, int& row)
{
  const int cols = static_cast<int>(std::clamp(g_light_info.x_divisions, 0.0f, 4096.0f));
  const int rows = static_cast<int>(std::clamp(g_light_info.y_divisions, 0.0f, 4096.0f));
  if (cols < 1 || rows < 1) {
    n = col = row = 0;
    return;
  }
  n = std::clamp(n, 0, std::min(cols, rows));
  if (n < 1) {
    col = row = 0;
    return;
  }
  // n is between 1 and the grid's shorter side, so the upper bounds are never negative. On a 16 by
  // 16 grid with n = 4, column 5 becomes 3 and the block covers columns 12 to 15.
  col = std::clamp(col, 0, cols / n - 1);
  row = std::clamp(row, 0, rows / n - 1);
}

void texture_block(light_file_state& s)
{
  // Each declarator is finished before the next begins, which keeps the three reads in file order;
  // call arguments would not guarantee that.
  int n = s.integer(), col = s.integer(), row = s.integer();
  clip_block(n, col, row);
  const long long x0 = static_cast<long long>(n) * col, y0 = static_cast<long long>(n) * row;
  mark_cells(s, x0, y0, n);
  const light_table_t& t = g_light_info;
  OBJ_lightinfo& l = s.rec.light;
  const float fn = static_cast<float>(n);
  switch (l.kind) {
    case 1:
      // The whole block goes into one number: with 16 columns, n = 2, col = 3 and row = 1, this is
      // 6 + 32 + 2048 = 2086.
      l.slot(10) = std::trunc(static_cast<float>(x0) + static_cast<float>(y0) * t.x_divisions + cell_code_block * fn);
      break;
    case 2:
      // Origin and extent here, opposite corners for kind 5. With 8 columns, n = 2 and col = 3,
      // that is 0.75 and 0.25 here, 0.75 and 1.0 there.
      l.slot(1) = static_cast<float>(col) * t.x_cell * fn;
      l.slot(2) = static_cast<float>(row) * t.y_cell * fn;
      l.slot(3) = fn * t.x_cell;
      l.slot(4) = fn * t.y_cell;
      break;
    case 5:
      l.slot(5) = static_cast<float>(col) * t.x_cell * fn;
      l.slot(6) = static_cast<float>(row) * t.y_cell * fn;
      l.slot(7) = l.slot(5) + fn * t.x_cell;
      l.slot(8) = l.slot(6) + fn * t.y_cell;
      break;
    default: break;
  }
}

void data_ref(light_file_state& s)
{
  const std::string ref = s.word();
  // Without a plug-in manager (the aircraft editor) no data reference can
  // drive a light: it keeps its stored slots and nothing is reported.
  if (!zvpmDLL) return;
  s.rec.light.dref = zvpmFindDataRef(ref.c_str());
  // NULL in the file means no data reference, so its failed lookup is not reported.
  if (!s.rec.light.dref && ref != "NULL")
    xer_write("WARNING: bad dataref in lights.txt: " + ref + ".  Rerun the installer to get a new lights.txt file.\n");
}

void too_many_textures()
{
  MACIBM_alert(0, "Too many TEXTURE specifications in lights.txt.", "The maximum number is 4.",
               "Reinstall Zarvex to restore lights.txt.", "", t_exit);
}

void texture(light_file_state& s)
{
  if (s.texture_count >= max_light_textures) return too_many_textures();
  const std::string name = s.word();
  if (!texture_name_ok(name)) {
    xer_write("ERROR: lights.txt names a texture outside its folder: " + name + "\n");
    return;
  }
  TEX_obj* t = tman.load_texture_obj(tex_fail_fatal, light_texture_flags, tex_load_now, s.folder + name);
  TEX_obj** slots = g_light_info.textures;
  slots[s.texture_count] = t;
  // The first texture fills every slot, so slots without a texture of their own share it. Two
  // textures A and B give A, B, A, A.
  if (s.texture_count == 0) slots[1] = slots[2] = slots[3] = t;
  ++s.texture_count;
}

void divisions(light_file_state& s, float& count, float& cell)
{
  count = static_cast<float>(s.integer());
  // A grid of no cells would make every texture coordinate infinite.
  cell = count > 0.0f ? 1.0f / count : 0.0f;
}

void light_params(light_file_state& s)
{
  using namespace light_tunables;
  const float e = s.number(), k = s.number();
  exponent_near.value = exponent_far.value = e;
  scale_near.value = scale_far.value = k;
  dist_near.value = 1000.0f;
  dist_far.value = 2000.0f;
}

void param_def(light_file_state& s)
{
  s.params.clear();
  const std::string name = s.word();
  const int count = s.integer();
  // Stops at the line's end if the count is too large, and the names found are what is recorded: a
  // count of 5 with three names stores 3.
  for (int i = 0; i < count && !s.x.at_end() && !txt_is_eoln(*s.x.cur); ++i) s.params.push_back(s.word());
  g_light_info.param_counts[name] = static_cast<int>(s.params.size());
}

void billboard_hw(light_file_state& s, bool cone)
{
  s.start(1, hw_slot_entries);
  OBJ_lightinfo& l = s.rec.light;
  for (int i = 0; i < 3; ++i) s.value(i);
  const float alpha = s.number();
  // Alpha is folded in only when all three colours are numbers, because a parameter leaves just 0
  // in its slot. Colours 1, 0.8, 0.2 with alpha 0.5 become 0.5, 0.4, 0.1.
  if (!s.is_param(0) && !s.is_param(1) && !s.is_param(2)) {
    for (int i = 0; i < 3; ++i) l.slot(i) *= alpha;
    if (l.slot(0) <= 0.0f && l.slot(1) <= 0.0f && l.slot(2) <= 0.0f)
      xer_write("WARNING: light " + s.name + " has RGB level of 0 after applying alpha.\n");
  } else if (alpha != 1.0f) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(alpha));
    xer_write("WARNING: light " + s.name +
              " has parameterized RGB.  You must set alpha to 1.0 but you have an alpha of " + text + "\n");
  }
  s.value(9);
  if (cone) negate_size(l, 9);
  texture_block(s);
  for (int i = 3; i <= 7; ++i) s.value(i);
  packed_phase(s, 8);
  s.store();
}

void spill_ground(light_file_state& s, bool reversed)
{
  s.start(2, ground_slot_entries);
  s.value(0);
  texture_block(s);
  // A value other than 0 makes OBJ_transform_ground_lights turn the square by half a turn.
  s.rec.light.slot(5) = reversed ? 1.0f : 0.0f;
  s.store();
}

void billboard_sw(light_file_state& s, bool cone)
{
  s.start(5, sw_slot_entries);
  for (int i = 0; i <= 4; ++i) s.value(i);
  if (cone) negate_size(s.rec.light, 4);
  texture_block(s);
  for (int i = 9; i <= 12; ++i) s.value(i);
  data_ref(s);
  // The pointers are copied as they stand, so a TEXTURE line further down does not reach this
  // record.
  std::copy(g_light_info.textures, g_light_info.textures + 4, s.rec.light.tex);
  s.store();
}

// Slots 0-4, the direction 6-8, then the cone cosine in slot 5.
void spill_common(light_file_state& s, int kind)
{
  s.start(kind, kind == 6 ? sw_slot_entries : hw_slot_entries);
  for (int i = 0; i <= 4; ++i) s.value(i);
  for (int i = 6; i <= 8; ++i) s.value(i);
  s.value(5);
}

void spill_hw_dir(light_file_state& s)
{
  spill_common(s, 3);
  // The sign acts as a flag: the spill volume is built from the absolute size, while the signed
  // size goes into the vertex.
  if (s.integer() == 0) negate_size(s.rec.light, 4);
  s.store();
}

void spill_hw_fla(light_file_state& s)
{
  s.start(3, hw_slot_entries);
  for (int i = 0; i <= 4; ++i) s.value(i);
  s.value(6);
  packed_phase(s, 7);
  // Exactly 1 is what the spill geometry tests to build an all-round light instead of a cone.
  s.rec.light.slot(5) = 1.0f;
  s.store();
}

void spill_sw(light_file_state& s)
{
  spill_common(s, 6);
  data_ref(s);
  s.store();
}

struct light_keyword {
  const char* word;
  void (*handle)(light_file_state&);
};

// The first match wins and SPILL_GND stands ahead of SPILL_GND_REV, so the table relies on
// TXT_str_scan_match comparing whole words.
const light_keyword light_keywords[] = {
    {"TEXTURE", texture},
    {"X_DIVISIONS",
     [](light_file_state& s) {
       divisions(s, g_light_info.x_divisions, g_light_info.x_cell);
     }},
    {"Y_DIVISIONS",
     [](light_file_state& s) {
       divisions(s, g_light_info.y_divisions, g_light_info.y_cell);
     }},
    {"LIGHT_PARAMS", light_params},
    {"LIGHT_PARAM_DEF", param_def},
    {"BILLBOARD_HW", [](light_file_state& s) { billboard_hw(s, false); }},
    {"CONE_HW", [](light_file_state& s) { billboard_hw(s, true); }},
    {"SPILL_GND", [](light_file_state& s) { spill_ground(s, false); }},
    {"SPILL_GND_REV", [](light_file_state& s) { spill_ground(s, true); }},
    {"BILLBOARD_SW", [](light_file_state& s) { billboard_sw(s, false); }},
    {"CONE_SW", [](light_file_state& s) { billboard_sw(s, true); }},
    {"SPILL_HW_DIR", spill_hw_dir},
    {"SPILL_HW_FLA", spill_hw_fla},
    {"SPILL_SW", spill_sw},
};

// The grid may change between lines; cells are kept for the largest grid seen.
void grow_used(light_file_state& s)
{
  constexpr int max_cells_per_side = 4096;
  const int cols = std::clamp(static_cast<int>(g_light_info.x_divisions), 0, max_cells_per_side);
  const int rows = std::clamp(static_cast<int>(g_light_info.y_divisions), 0, max_cells_per_side);
  if (cols <= s.used_cols && rows <= s.used_rows) return;
  // Cells are row-major, so a new width moves them: from 8 to 16 columns, column 1 of row 2 goes
  // from index 17 to 33.
  std::vector<bool> grown(static_cast<size_t>(std::max(cols, s.used_cols)) * std::max(rows, s.used_rows), false);
  const int new_cols = std::max(cols, s.used_cols);
  for (int y = 0; y < s.used_rows; ++y)
    for (int x = 0; x < s.used_cols; ++x)
      grown[static_cast<size_t>(y) * new_cols + x] = s.used[static_cast<size_t>(y) * s.used_cols + x];
  s.used = std::move(grown);
  s.used_cols = new_cols;
  s.used_rows = std::max(rows, s.used_rows);
}

void report_unused_cells(const light_file_state& s)
{
  const int cols = std::min(static_cast<int>(g_light_info.x_divisions), s.used_cols);
  const int rows = std::min(static_cast<int>(g_light_info.y_divisions), s.used_rows);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x)
      if (!s.used[static_cast<size_t>(y) * s.used_cols + x]) std::printf("Lighting slot %d,%d is unused.\n", x, y);
}

}  // namespace

bool read_param_or_float(xmap_class& x, const std::vector<std::string>& params, int& index, float& value)
{
  // The first matching name wins, and it must end at a word end, so R does not match RADIUS.
  for (size_t i = 0; i < params.size(); ++i) {
    const char* start = x.cur;
    while (x.cur < x.end && txt_is_blank(*x.cur)) ++x.cur;
    const std::string& p = params[i];
    const size_t left = static_cast<size_t>(x.end - x.cur);
    if (left >= p.size() && std::string_view(x.cur, p.size()) == p &&
        (left == p.size() || txt_is_word_end(x.cur[p.size()]))) {
      x.cur += p.size();
      index = static_cast<int>(i);
      value = 0.0f;
      return true;
    }
    // Puts back the skipped blanks, so every try, and the number scan after the last, starts from
    // the same place.
    x.cur = start;
  }
  index = -1;
  value = x.TXT_flt_scan();
  return false;
}

void OBJ_lights_init_from_disk(const std::string& path)
{
  // Cleared before the file is opened, so a missing or refused file leaves no lights from an
  // earlier load.
  g_light_info.lights.clear();
  g_light_info.param_counts.clear();

  xmap_class x(path);
  if (x.at_end()) return;
  if (x.check_file(ouf_type_text, light_file_versions, "LIGHT_SPECS") == 0) {
    xer_write("WARNING: " + path + " is not a version 850 LIGHT_SPECS file; no lights were read.\n");
    return;
  }

  light_file_state s{x, folder_of(path)};
  // Sizes the used grid from divisions the table may already hold; the call after each handler
  // readies it for the next record.
  grow_used(s);
  while (!x.at_end()) {
    for (const light_keyword& k : light_keywords)
      if (x.TXT_str_scan_match(k.word)) {
        k.handle(s);
        grow_used(s);
        break;
      }
    x.TXT_str_scan_eoln();
  }

  if (s.texture_count == 0)
    MACIBM_alert(0, "ERROR: no TEXTURE was specified in lights.txt.",
                 "Reinstall Zarvex to restore lights.txt to its correct format.", "", "", t_exit);

  // After trimming, a light without parameters has an empty list, and the entries -1, 2, -1, -1
  // become -1, 2.
  for (auto& [name, rec] : g_light_info.lights)
    while (!rec.slot_param.empty() && rec.slot_param.back() == -1) rec.slot_param.pop_back();

  report_unused_cells(s);
}
