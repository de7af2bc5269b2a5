/*
 * Reads a beach definition line by line into a BeachDef_t. LoadBeachDef offers each line to the
 * shader reader first and passes the rest to beach_reader, which keeps the scales, kind groups and
 * size flags that later lines depend on. Keyword order in the file therefore matters: a scale or
 * group affects only the lines after it. Caps are checked against the tiles at the end, once all
 * lines have been read.
 */
#include "scenery/beach_read.h"

#include <cmath>
#include <map>
#include <vector>

#include "files/file_ops_output.h"
#include "files/scenery_errors.h"
#include "utl/xmap.h"

namespace {

constexpr int beach_versions[] = {800, 0};
constexpr const char* beach_type_word = "BEACH";
// Kinds and groups share 16 bits each of a cap's key.
constexpr int max_kind = 0xFFFF;
// Must match the shift in the beach builder, which forms the same keys when it looks caps up.
constexpr int kind_shift = 16;

// The neighbour's kind goes in the high half, the beach's own kind in the low half: kind 3 beside
// kind 2 gives 2 * 65536 + 3 = 131075.
std::uint32_t cap_key(int kind, int other)
{
  return (static_cast<std::uint32_t>(other) << kind_shift) | static_cast<std::uint32_t>(kind);
}

struct beach_reader {
  xmap_class& in;
  BeachDef_t& def;
  float scale_x = 1.0f, scale_y = 1.0f;
  std::map<int, std::vector<int>> groups;
  bool sized_x = false, sized_y = false;

  void refuse(const char* why)
  {
    DSF_NonFatalError(in.path, "ERROR: %s\n", why);
    in.TXT_xer_line();
  }

  // keyword is the whole message to log. The range keeps a kind inside its 16 bits, so it cannot
  // spill into the other half of a cap key.
  bool kind_ok(int k, const char* keyword)
  {
    if (k >= 0 && k <= max_kind) return true;
    refuse(keyword);
    return false;
  }

  // s1 s2 t1 t2 t3, scaled; false (logged) when a value is not finite.
  bool tile(BeachTile_t& t)
  {
    const float s1 = in.TXT_flt_scan(), s2 = in.TXT_flt_scan();
    const float t1 = in.TXT_flt_scan(), t2 = in.TXT_flt_scan(), t3 = in.TXT_flt_scan();
    t = {s1 / scale_x, s2 / scale_x, t1 / scale_y, t2 / scale_y, t3 / scale_y};
    // Tested after the division, so a value that overflows through a small scale is refused too. t
    // has been overwritten by then, and callers drop it on false.
    for (float v : {t.s1, t.s2, t.t1, t.t2, t.t3})
      if (!std::isfinite(v)) {
        refuse("beach tile coordinates must be finite numbers.");
        return false;
      }
    return true;
  }

  void scale(float& s)
  {
    const float v = in.TXT_flt_scan();
    // Zero is refused because tile() divides by the scale; a refused line leaves the earlier scale
    // in force.
    if (!std::isfinite(v) || v == 0) return refuse("SCALE_X and SCALE_Y need a finite non-zero value.");
    s = v;
  }

  void size(float& s)
  {
    const float v = in.TXT_flt_scan();
    if (!std::isfinite(v)) return refuse("SIZE_X and SIZE_Y need a finite value.");
    s = v;
  }

  // With pair the line names the beach's own kind and then its neighbour's; without it the key is
  // the kind alone and other stays 0, which passes the check.
  void cap(BeachDef_t::tile_map& m, bool pair)
  {
    const int kind = in.TXT_int_scan();
    const int other = pair ? in.TXT_int_scan() : 0;
    if (!kind_ok(kind, "beach kinds lie in 0 to 65535.") || !kind_ok(other, "beach kinds lie in 0 to 65535.")) return;
    BeachTile_t t;
    if (tile(t)) m.emplace(pair ? cap_key(kind, other) : static_cast<std::uint32_t>(kind), t);
  }

  void group_cap(BeachDef_t::tile_map& m)
  {
    const int g1 = in.TXT_int_scan(), g2 = in.TXT_int_scan();
    BeachTile_t t;
    if (!tile(t)) return;
    const auto a = groups.find(g1), b = groups.find(g2);
    if (a == groups.end() || b == groups.end()) return;
    // Each kind of the first group is paired with each of the second, so groups of 2 and 3 kinds
    // add 6 caps. Kinds that join a group further down the file are not covered.
    for (int k : a->second)
      for (int o : b->second) m.emplace(cap_key(k, o), t);
  }

  // XONL is tried before XONL2 and XONLG, and XONR likewise, which relies on TXT_str_scan_match
  // taking whole words only.
  void line()
  {
    if (in.TXT_str_scan_match("GROUP")) {
      // The group number is just a map key and may be any integer; only the kind has to fit 16
      // bits.
      const int g = in.TXT_int_scan(), k = in.TXT_int_scan();
      if (kind_ok(k, "beach kinds lie in 0 to 65535.")) groups[g].push_back(k);
    } else if (in.TXT_str_scan_match("SCALE_X")) {
      scale(scale_x);
    } else if (in.TXT_str_scan_match("SCALE_Y")) {
      scale(scale_y);
    } else if (in.TXT_str_scan_match("SIZE_X")) {
      size(def.size_x);
      sized_x = true;
    } else if (in.TXT_str_scan_match("SIZE_Y")) {
      size(def.size_y);
      sized_y = true;
    } else if (in.TXT_str_scan_match("TILE")) {
      // Its lengths and widths would be measured with no size at all.
      if (!sized_x || !sized_y) return refuse("TILE found before SIZE_X and SIZE_Y.");
      const int k = in.TXT_int_scan();
      BeachTile_t t;
      // The kind is tested first, so a line with a bad kind logs one message and its coordinates
      // are not read.
      if (!kind_ok(k, "beach kinds lie in 0 to 65535.") || !tile(t)) return;
      def.tiles.emplace(static_cast<std::uint32_t>(k), t);
      // With s from 0 to 0.25 and SIZE_X 400 a tile is 100 m long. Further TILE lines of a kind
      // add tiles but overwrite its length and widths, so all its tiles are laid with the last
      // line's measures. A SIZE line after the TILE does not change them.
      def.tile_length[k] = (t.s2 - t.s1) * def.size_x;
      def.width_plus[k] = (t.t3 - t.t2) * def.size_y;
      def.width_minus[k] = (t.t2 - t.t1) * def.size_y;
    } else if (in.TXT_str_scan_match("XONL")) {
      cap(def.trans_left, true);
    } else if (in.TXT_str_scan_match("XONR")) {
      cap(def.trans_right, true);
    } else if (in.TXT_str_scan_match("XONL2")) {
      cap(def.trans_left_any, false);
    } else if (in.TXT_str_scan_match("XONR2")) {
      cap(def.trans_right_any, false);
    } else if (in.TXT_str_scan_match("XONLG")) {
      group_cap(def.trans_left);
    } else if (in.TXT_str_scan_match("XONRG")) {
      group_cap(def.trans_right);
    }
  }

  // Caps of a kind that has no tile would close runs that lay nothing.
  void drop_caps_without_tiles()
  {
    // Shared by the four maps, so a kind is logged once however many caps it loses.
    std::map<int, bool> reported;
    auto sweep = [&](BeachDef_t::tile_map& m) {
      for (auto it = m.begin(); it != m.end();) {
        // The low half is the beach's own kind in both forms of key; the neighbour's kind is not
        // checked.
        const int kind = static_cast<int>(it->first & max_kind);
        if (def.tiles.count(static_cast<std::uint32_t>(kind)) != 0) {
          ++it;
          continue;
        }
        if (!reported[kind])
          DSF_NonFatalError(in.path, "ERROR: beach kind %d has caps but no TILE line; its caps are dropped.\n", kind);
        reported[kind] = true;
        // erase returns the next entry; advancing the erased iterator would be undefined.
        it = m.erase(it);
      }
    };
    for (BeachDef_t::tile_map* m : {&def.trans_left, &def.trans_right, &def.trans_left_any, &def.trans_right_any})
      sweep(*m);
  }
};

}  // namespace

bool LoadBeachDef(int lon, int lat, const std::string& path, BeachDef_t& def, REN_resource_mgr* mgr)
{
  // The folder keeps its trailing slash and is empty for a bare file name.
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  xmap_class in(path);
  if (in.begin == nullptr || in.check_file(ouf_type_text, beach_versions, beach_type_word) == 0) {
    in.close();
    return false;
  }
  beach_reader r{in, def, 1.0f, 1.0f, {}, false, false};
  while (!in.at_end()) {
    const char* before = in.cur;
    if (!read_multi_shader(lon, lat, in, multi_allow_tile, folder, def.shader, mgr)) r.line();
    in.TXT_str_scan_eoln();
    // If nothing has moved the cursor, the line end is tried once more; if that fails too, the
    // loop stops instead of spinning forever, and what was read so far is kept.
    if (in.cur == before) in.TXT_str_scan_eoln();
    if (in.cur == before) break;
  }
  // Has to wait for the whole file, as a kind's TILE line may come after its caps.
  r.drop_caps_without_tiles();
  in.close();
  return true;
}
