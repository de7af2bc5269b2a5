// The three autogen file kinds: points (tiles placed one at a spot),
// blocks (a grid cut from the texture, with spellings that fill a
// rectangle) and strings (tiles laid along polygon sides, with corners,
// caps and stop points). Every line goes to the shared keywords first.
#include <algorithm>
#include <cmath>

#include "files/file_ops_output.h"
#include "files/scenery_errors.h"
#include "scenery/ag_read.h"
#include "sim/folder_of_path.h"
#include "utl/xmap.h"

namespace {

// Parses the three text formats into their definitions and derives the lengths that placement
// works with. The readers share one loop, read_lines, and differ in the tiles they offer for
// annotation and in their own keywords. Blocks and strings first gather raw data through a small
// reader object; a finish step then computes spelling lengths and sorts the spellings, which has
// to wait until all lines are in. The constructors wrap the readers and turn failure into an
// exception, and the tile methods at the end derive stretch and crop shapes from the stored stop
// points.
constexpr int ag_version = 1000;
constexpr int ag_versions[] = {ag_version, 0};
constexpr int kLargestSpellingSet = 65535;
constexpr float deg_to_rad = 0.017453294f;

// The shared start of a reader: the header check, then every line offered
// to AG_read_any with the kind's tiles, then to the kind's own keywords.
template <class Def, class Tiles, class Own>
bool read_lines(xmap_class& x, int lon, int lat, const std::string& path, const char* type_word, Def& def,
                REN_resource_mgr* mgr, AG_scales& sc, Tiles tiles_for_line, Own own)
{
  // A file that did not open has no text, so that is tested before the header check looks at it.
  // On failure the loop is not entered and no line is read.
  if (x.begin == nullptr || x.check_file(ouf_type_text, ag_versions, type_word) != ag_version) return false;
  std::string folder;
  get_path_with_path(folder, path);
  // Set before the loop so that HIDE_TILES and LAYER_GROUP lines can override them.
  def.show_tiles = 1;
  def.layer = ag_default_layer;
  while (!x.at_end()) {
    // The run is asked for again on each line, because adding a tile may move the vector and leave
    // an older run pointing at freed memory.
    if (!AG_read_any(x, path, folder, def, lon, lat, sc, tiles_for_line(), mgr)) own();
    x.TXT_str_scan_eoln();
  }
  return true;
}

// Sizes in metres are fixed here from the scale in force, so TEXTURE_SCALE and TEXTURE_WIDTH must
// come before the tile. With scale 2048 by 2048 and width 40, the rectangle 0 0 1024 512 gives s2
// = 0.5 and t2 = 0.25, hence 20 m by 10 m, ground point (0.25, 0.125) and anchor (10, 5).
void new_tile(AG_tile& tile, xmap_class& x, const AG_scales& sc)
{
  tile.s1 = static_cast<float>(x.TXT_dob_scan()) * sc.s;
  tile.t1 = static_cast<float>(x.TXT_dob_scan()) * sc.t;
  tile.s2 = static_cast<float>(x.TXT_dob_scan()) * sc.s;
  tile.t2 = static_cast<float>(x.TXT_dob_scan()) * sc.t;
  tile.width = (tile.s2 - tile.s1) * sc.width;
  tile.depth = (tile.t2 - tile.t1) * sc.height;
  tile.rotation = 0;
  tile.ground_s = (tile.s1 + tile.s2) / 2;
  tile.ground_t = (tile.t1 + tile.t2) / 2;
  tile.anchor_x = tile.width / 2;
  tile.anchor_z = tile.depth / 2;
}

void scaled(xmap_class& x, const AG_scales& sc, float& s, float& t)
{
  s = static_cast<float>(x.TXT_dob_scan()) * sc.s;
  t = static_cast<float>(x.TXT_dob_scan()) * sc.t;
}

std::vector<int> ints_to_line_end(xmap_class& x)
{
  std::vector<int> v;
  while (AG_more_on_line(x)) v.push_back(AG_scan_int(x));
  return v;
}

// At rotations 1 and 3 the tile lies on its side: its depth runs along the row and its width
// across it. Code that needs a length along the row asks this first.
bool odd(int rotation) { return rotation % 2 != 0; }

// ---- blocks

struct block_reader {
  xmap_class& x;
  AG_block& def;
  AG_scales& sc;
  // The sets that the next spellings are added to. Until a SPELLING_SET line changes it this is
  // set 0, which AG_read_block creates before reading.
  std::vector<int> sets{0};
  // Overlaps as fractions of the texture; they take effect in end_cuts, so they have to be known
  // by then.
  float ov_h = 0, ov_v = 0;
  bool cut = false;  // END_CUTS seen

  // Turns four texture positions into distances in metres inward from the outermost cuts: the
  // first two from the first cuts, the last two from the last. With horizontal cuts from 0 to 1
  // and a width of 40, a first value at 0.25 and a third at 0.75 both give 10. Cuts added
  // afterwards do not change the result, so the edges belong after the cuts.
  void edges(std::array<float, 4>& e)
  {
    float v[4];
    for (float& a : v) a = static_cast<float>(x.TXT_dob_scan());
    // Tested after the four numbers are read; the array keeps its earlier values when there is
    // nothing to measure from.
    if (def.cuts_h.empty() || def.cuts_v.empty()) {
      AG_log_line(x, "WARNING: block edges before the cuts they are measured from.");
      return;
    }
    e = {(v[0] * sc.s - def.cuts_h.front()) * sc.width, (v[1] * sc.t - def.cuts_v.front()) * sc.height,
         (def.cuts_h.back() - v[2] * sc.s) * sc.width, (def.cuts_v.back() - v[3] * sc.t) * sc.height};
  }

  // Closes the cut lists and builds the grid. Cuts become interval widths, slop marks become
  // metres, and the pairs of intervals become tiles. Tiles exist just from here on, so spellings
  // and tile annotations must follow END_CUTS.
  void end_cuts()
  {
    // A second pass would append the widths again and shorten the slop lists, and the two would no
    // longer match by index.
    if (cut) {
      AG_log_line(x, "WARNING: a second END_CUTS is ignored.");
      return;
    }
    cut = true;
    // Each cut brought a slop entry, but n cuts bound n - 1 intervals. Dropping the last entry
    // lines the slops up with the widths.
    if (!def.slops_h.empty()) def.slops_h.pop_back();
    if (!def.slops_v.empty()) def.slops_v.pop_back();
    auto intervals = [](const std::vector<float>& cuts, float size, float overlap, std::vector<float>& widths,
                        std::vector<float>& slops) {
      for (std::size_t i = 1; i < cuts.size(); ++i) {
        const float w = (cuts[i] - cuts[i - 1]) * size;
        widths.push_back(w);
        // The mark, 0 or 1, is the factor here. With cuts at 0, 0.25 and 0.5, a mark on the
        // second, width 40 and overlap 0.05, the widths are 10 and 10 and the slops 0 and 1 * (10
        // - 2) = 8.
        slops[i - 1] = (w - overlap * size) * slops[i - 1];
      }
    };
    intervals(def.cuts_h, sc.width, ov_h, def.widths_h, def.slops_h);
    intervals(def.cuts_v, sc.height, ov_v, def.widths_v, def.slops_v);
    if (def.cuts_h.size() < 2 || def.cuts_v.size() < 2) return;
    // Tiles are stored row by row, columns running fastest. Four horizontal and three vertical
    // cuts give 3 by 2 tiles, and the tile in column 2 of row 1, counted from 0, is number 1 * 3 +
    // 2 = 5.
    for (std::size_t j = 1; j < def.cuts_v.size(); ++j)
      for (std::size_t i = 1; i < def.cuts_h.size(); ++i) {
        AG_tile t;
        t.s1 = def.cuts_h[i - 1], t.s2 = def.cuts_h[i];
        t.t1 = def.cuts_v[j - 1], t.t2 = def.cuts_v[j];
        t.width = (t.s2 - t.s1) * sc.width;
        t.depth = (t.t2 - t.t1) * sc.height;
        t.ground_s = (t.s1 + t.s2) / 2, t.ground_t = (t.t1 + t.t2) / 2;
        t.anchor_x = t.width / 2, t.anchor_z = t.depth / 2;
        def.tiles.push_back(std::move(t));
      }
  }

  // Replaces the current sets instead of adding to them. If no number on the line is usable the
  // list stays empty, and spellings are then stored nowhere until another SPELLING_SET line.
  void spelling_set()
  {
    std::vector<int> given = ints_to_line_end(x);
    sets.clear();
    int largest = -1;
    for (int n : given) {
      if (n < 0) {
        AG_log_line(x, "WARNING: spelling set " + std::to_string(n) + " is below 0.");
        continue;
      }
      // A placement picks its set with the polygon parameter, a 16-bit
      // field, so a larger set could never be used; it would only make
      // the lists huge.
      if (n > kLargestSpellingSet) {
        AG_log_line(x, "WARNING: spelling set " + std::to_string(n) + " is above " +
                           std::to_string(kLargestSpellingSet) + ".");
        continue;
      }
      sets.push_back(n);
      largest = std::max(largest, n);
    }
    // Both lists grow, so that any set just accepted is a valid index whichever direction the next
    // spelling is for.
    for (auto* l : {&def.spellings_s, &def.spellings_t})
      l->resize(std::max(static_cast<int>(l->size()), largest) + 1);
  }

  // Reads one spelling and adds a copy to each current set. Numbers are checked against the
  // interval widths, which are empty before END_CUTS, so a spelling given too early ends up empty
  // and is not stored.
  void spelling(std::vector<std::vector<UTL_spelling_slop_t>>& out, const std::vector<float>& widths)
  {
    UTL_spelling_slop_t sp;
    while (AG_more_on_line(x)) {
      const auto k = static_cast<std::uint8_t>(AG_scan_int(x));
      if (k < widths.size()) {
        sp.tiles.push_back(k);
        continue;
      }
      DSF_NonFatalError(x,
                        "Spelling for AG block references an out-of-range tile.  Requested index: %d.  Total "
                        "tiles: %d.",
                        static_cast<int>(k), static_cast<int>(widths.size()));
      // A lone bad number becomes the middle tile, when there is one.
      if (sp.tiles.empty() && !widths.empty()) sp.tiles.push_back(static_cast<std::uint8_t>(widths.size() / 2));
    }
    if (sp.tiles.empty()) return;
    // Sorted and made unique on a copy, so a set named twice on its line still receives the
    // spelling once.
    std::vector<int> order = sets;
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    for (int n : order)
      if (static_cast<std::size_t>(n) < out.size()) out[static_cast<std::size_t>(n)].push_back(sp);
  }

  // Keywords in order; OVERLAP_ lines go on from CUT_H.
  void own(std::size_t from = 0)
  {
    // The positions are used as numbers below: by the switch, by cut_h and by the range of bare
    // words. A word inserted in the middle means changing all three.
    static const char* const words[] = {"OVERLAP_H", "OVERLAP_V", "CUT_H",          "CUT_V",      "SLOP_H",
                                        "SLOP_V",    "END_CUTS",  "SPELLING_SET",   "SPELLING_S", "SPELLING_T",
                                        "CROP",      "EDGE_MIN",  "EDGE_BEST",      "EDGE_MAX"};
    constexpr std::size_t cut_h = 2;
    for (std::size_t i = from; i < std::size(words); ++i) {
      // SLOP_H, SLOP_V and END_CUTS have no operands, so they may be the last word on their line.
      const bool bare = i >= 4 && i <= 6;
      if (!x.TXT_str_scan_match(words[i], bare ? 1 : 0)) continue;
      switch (i) {
        case 0: ov_h = static_cast<float>(x.TXT_dob_scan()) * sc.s; return own(cut_h);
        case 1: ov_v = static_cast<float>(x.TXT_dob_scan()) * sc.s; return own(cut_h);
        case 2: cut_at(def.cuts_h, def.slops_h); return;
        case 3: cut_at(def.cuts_v, def.slops_v); return;
        case 4: mark(def.slops_h); return;
        case 5: mark(def.slops_v); return;
        case 6: end_cuts(); return;
        case 7: spelling_set(); return;
        case 8: spelling(def.spellings_s, def.widths_h); return;
        case 9: spelling(def.spellings_t, def.widths_v); return;
        case 10: def.crop = AG_scan_int(x); return;
        case 11: edges(def.edge_min); return;
        case 12: edges(def.edge_best); return;
        default: edges(def.edge_max); return;
      }
    }
  }

  // A cut and its slop entry are added together, which keeps the two lists the same length until
  // end_cuts. Later cuts are refused because the widths and tiles are already built.
  void cut_at(std::vector<float>& cuts, std::vector<float>& slops)
  {
    const float v = static_cast<float>(x.TXT_dob_scan()) * sc.s;
    if (cut) {
      AG_log_line(x, "WARNING: a cut after END_CUTS is ignored.");
      return;
    }
    cuts.push_back(v);
    slops.push_back(0);
  }
  // Marks the interval that begins at the latest cut as stretchable. A mark on the final cut has
  // no interval and goes away with the entry end_cuts drops.
  void mark(std::vector<float>& slops)
  {
    if (cut || slops.empty()) {
      AG_log_line(x, "WARNING: a slop mark without a cut before it is ignored.");
      return;
    }
    slops.back() = 1;
  }
};

// Copies the width and slop of each spelled tile into the spelling and orders each set by shortest
// length.
void finish_block(AG_block& def)
{
  auto lengths = [](std::vector<std::vector<UTL_spelling_slop_t>>& sets, const std::vector<float>& widths,
                    const std::vector<float>& slops) {
    for (auto& set : sets) {
      for (UTL_spelling_slop_t& sp : set) {
        sp.min_len = sp.max_len = 0;
        for (std::uint8_t k : sp.tiles) {
          // The index needs no check: spelling() stores just numbers below the size of widths, and
          // end_cuts leaves slops at that same size.
          const float w = widths[k], sl = slops[k];
          sp.widths.push_back(w);
          sp.slop.push_back(sl);
          if (sl == 0) {
            sp.min_len += w;
            sp.max_len += w;
          } else {
            sp.max_len += w - sl;
          }
        }
      }
      std::sort(set.begin(), set.end(),
                [](const UTL_spelling_slop_t& a, const UTL_spelling_slop_t& b) { return a.min_len < b.min_len; });
    }
  };
  lengths(def.spellings_s, def.widths_h, def.slops_h);
  lengths(def.spellings_t, def.widths_v, def.slops_v);
}

// ---- strings

struct string_reader {
  xmap_class& x;
  AG_string& def;
  AG_scales& sc;

  // A point of the last tile in its frame; false before the first tile or
  // for a tile whose rotation maps nothing.
  bool point(float& px, float& pz)
  {
    // The numbers are read before the tile is looked at, so they are consumed even when the point
    // is dropped.
    float s, t;
    scaled(x, sc, s, t);
    return !def.tiles.empty() && AG_tile_frame(def.tiles.back(), sc, s, t, px, pz);
  }

  void own()
  {
    // Taken before a TILE line adds to the vector, which may move it, so this must not be used
    // after that push. Where point() succeeds there is a tile, and last is therefore not null.
    AG_string_tile* last = def.tiles.empty() ? nullptr : &def.tiles.back();
    float px, pz;
    if (x.TXT_str_scan_match("TILE")) {
      AG_string_tile t;
      new_tile(t, x, sc);
      // By default the sensors sit halfway along the tile's left and right sides; SENSOR_L and
      // SENSOR_R move them.
      t.sensor_l_x = 0, t.sensor_l_z = t.depth / 2;
      t.sensor_r_x = t.width, t.sensor_r_z = t.depth / 2;
      def.tiles.push_back(std::move(t));
    } else if (x.TXT_str_scan_match("STOP_PT")) {
      if (point(px, pz)) last->stop_points.insert(last->stop_points.end(), {px, pz});
    } else if (x.TXT_str_scan_match("SENSOR_L")) {
      const int n = AG_scan_int(x);
      if (last) last->sensor_l = n;
      if (point(px, pz)) last->sensor_l_x = px, last->sensor_l_z = pz;
    } else if (x.TXT_str_scan_match("SENSOR_R")) {
      const int n = AG_scan_int(x);
      if (last) last->sensor_r = n;
      if (point(px, pz)) last->sensor_r_x = px, last->sensor_r_z = pz;
    } else if (x.TXT_str_scan_match("PIVOT_LEAD_PT")) {
      if (point(px, pz)) last->pivot_lead_x = px, last->pivot_lead_z = pz;
    } else if (x.TXT_str_scan_match("PIVOT_TRAIL_PT")) {
      if (point(px, pz)) last->pivot_trail_x = px, last->pivot_trail_z = pz;
    } else if (x.TXT_str_scan_match("CORNER")) {
      AG_string_corner c;
      c.min_angle = static_cast<float>(x.TXT_dob_scan());
      c.max_angle = static_cast<float>(x.TXT_dob_scan());
      for (int& k : c.corner_tiles) k = AG_scan_int(x);
      def.corners.push_back(c);
    } else if (x.TXT_str_scan_match("SPELLING")) {
      UTL_spelling_slop_t sp;
      for (int k : ints_to_line_end(x)) sp.tiles.push_back(static_cast<std::uint8_t>(k));
      def.spellings.push_back(std::move(sp));
    } else if (x.TXT_str_scan_match("CAPS")) {
      for (int k : ints_to_line_end(x)) def.caps.push_back(static_cast<std::uint8_t>(k));
    } else if (x.TXT_str_scan_match("CREASE_ANGLE")) {
      const float a = static_cast<float>(x.TXT_dob_scan()), b = static_cast<float>(x.TXT_dob_scan());
      // Kept as cosines, the form crease_angle takes its limits in.
      def.crease_cos = {std::cos(a * deg_to_rad), std::cos(b * deg_to_rad)};
    } else if (x.TXT_str_scan_match("FILL_LAYER")) {
      const int n = AG_scan_int(x);
      const auto it = def.forest.layer_index.find(n);
      // The layer must already be in the forest when this line is read. An unknown number gives
      // -1, the same as having no FILL_LAYER line.
      def.fill_layer = it == def.forest.layer_index.end() ? -1 : it->second;
      if (def.fill_layer < 0) AG_log_line(x, "Unknown fill layer " + std::to_string(n));
    }
  }
};

// Spellings, caps and corners name tiles by number; those naming a tile the
// file does not have are dropped with a log line.
void finish_string(xmap_class& x, AG_string& def)
{
  const std::size_t n = def.tiles.size();
  auto bad = [&](int k, const char* what) {
    if (k >= 0 && static_cast<std::size_t>(k) < n) return false;
    AG_log_line(x, std::string("WARNING: ") + what + " names tile " + std::to_string(k) + " of " +
                       std::to_string(n) + "; dropped.");
    return true;
  };
  // One bad number drops the whole spelling. This must come before the length loop, which indexes
  // def.tiles without a check.
  std::erase_if(def.spellings, [&](const UTL_spelling_slop_t& sp) {
    if (sp.tiles.empty()) return true;
    for (std::uint8_t k : sp.tiles)
      if (bad(k, "a string spelling")) return true;
    return false;
  });
  std::erase_if(def.caps, [&](std::uint8_t k) { return bad(k, "a string cap"); });
  std::erase_if(def.corners, [&](const AG_string_corner& c) {
    for (int k : c.corner_tiles)
      if (bad(k, "a string corner")) return true;
    return false;
  });

  def.max_depth = 0;
  // The depth across the row, which for a tile on its side is its width.
  for (const AG_string_tile& t : def.tiles) def.max_depth = std::max(def.max_depth, odd(t.rotation) ? t.width : t.depth);
  for (UTL_spelling_slop_t& sp : def.spellings) {
    sp.min_len = sp.max_len = 0;
    for (std::uint8_t k : sp.tiles) {
      const AG_string_tile& t = def.tiles[k];
      // The full length along the row and the part that has to stay. A 20 m tile with stop points
      // at x = 12 and 15 has fixed = 15 and slop 5, so it adds 15 to min_len and 20 to max_len;
      // two of them span 30 to 40 m.
      const float full = odd(t.rotation) ? t.depth : t.width, fixed = t.get_non_slop_width();
      sp.widths.push_back(full);
      sp.slop.push_back(full - fixed);
      sp.min_len += fixed;
      sp.max_len += full;
    }
  }
  std::sort(def.spellings.begin(), def.spellings.end(),
            [](const UTL_spelling_slop_t& a, const UTL_spelling_slop_t& b) { return a.min_len < b.min_len; });
}

}  // namespace

// A missing file and a bad header are reported separately here; the block and string readers just
// return false for both.
bool AG_read_point(int lon, int lat, const std::string& path, AG_point& def, REN_resource_mgr* mgr)
{
  xmap_class x(path);
  if (x.begin == nullptr) {
    DSF_NonFatalError(path, "The .agp file %s does not exist.", path.c_str());
    return false;
  }
  AG_scales sc;
  const bool ok = read_lines(
      x, lon, lat, path, "AG_POINT", def, mgr, sc, [&] { return AG_tile_run::last_of(def.tiles); },
      [&] {
        if (!x.TXT_str_scan_match("TILE")) return;
        // Added first and filled in place, so the tile is already the last one when the following
        // lines annotate it.
        def.tiles.emplace_back();
        new_tile(def.tiles.back(), x, sc);
      });
  if (!ok) DSF_NonFatalError(x, "The file has an invalid .agp header.");
  return ok;
}

bool AG_read_block(int lon, int lat, const std::string& path, AG_block& def, REN_resource_mgr* mgr)
{
  xmap_class x(path);
  AG_scales sc;
  def.crop = 0;
  // One empty set each, matching the set 0 that block_reader starts with, so files without
  // SPELLING_SET lines work.
  def.spellings_s.assign(1, {});
  def.spellings_t.assign(1, {});
  block_reader b{x, def, sc};
  if (!read_lines(
          x, lon, lat, path, "AG_BLOCK", def, mgr, sc, [&] { return AG_tile_run::all_of(def.tiles); },
          [&] { b.own(); }))
    return false;
  finish_block(def);
  return true;
}

bool AG_read_string(int lon, int lat, const std::string& path, AG_string& def, REN_resource_mgr* mgr)
{
  xmap_class x(path);
  AG_scales sc;
  def.fill_layer = -1;
  // The cosine of 30 degrees for both limits, used unless a CREASE_ANGLE line replaces them.
  def.crease_cos = {0.8660254f, 0.8660254f};
  string_reader r{x, def, sc};
  if (!read_lines(
          x, lon, lat, path, "AG_STRING", def, mgr, sc, [&] { return AG_tile_run::last_of(def.tiles); },
          [&] { r.own(); }))
    return false;
  finish_string(x, def);
  return true;
}

// Throws the path as a std::string, not a std::exception, so callers have to catch that type. The
// block and string constructors do the same.
AG_point::AG_point(int lon, int lat, const std::string& path, REN_resource_mgr* mgr)
{
  if (!AG_read_point(lon, lat, path, *this, mgr)) throw std::string(path);
}
AG_block::AG_block(int lon, int lat, const std::string& path, REN_resource_mgr* mgr)
{
  if (!AG_read_block(lon, lat, path, *this, mgr)) throw std::string(path);
}
AG_string::AG_string(int lon, int lat, const std::string& path, REN_resource_mgr* mgr)
{
  if (!AG_read_string(lon, lat, path, *this, mgr)) throw std::string(path);
}

// The length along the row that must be kept: the largest x among the stop points, or the full
// length when there are none. Stop points are x, z pairs, hence the step of two; x values of 12
// and 15 give 15.
float AG_string_tile::get_non_slop_width() const
{
  if (stop_points.empty()) return odd(rotation) ? depth : width;
  float m = stop_points[0];
  for (std::size_t i = 0; i + 1 < stop_points.size(); i += 2) m = std::max(m, stop_points[i]);
  return m;
}

// The smallest x among the stop points, so 12 for stops at 12 and 15; without stop points it is 0.
float AG_string_tile::get_trailing_slop() const
{
  if (stop_points.empty()) return 0;
  float m = stop_points[0];
  for (std::size_t i = 0; i + 1 < stop_points.size(); i += 2) m = std::min(m, stop_points[i]);
  return m;
}

// Cuts the crop polygon down to the part with x at most x0. A tile without one gets the rectangle
// from 0 to x0 over its whole extent across the row. Calling it again with a smaller x0 narrows
// the shape further.
void AG_string_tile::crop_leading_side(float x0)
{
  if (crop_poly.empty()) {
    const float d = odd(rotation) ? width : depth;
    crop_poly = {0, 0, 0, d, x0, d, x0, 0};
    return;
  }
  std::vector<float> out;
  const std::size_t n = crop_poly.size() / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const float x1 = crop_poly[2 * i], z1 = crop_poly[2 * i + 1];
    const float x2 = crop_poly[2 * ((i + 1) % n)], z2 = crop_poly[2 * ((i + 1) % n) + 1];
    // Each edge is clipped by itself: a start point inside is kept, and an edge that crosses x0
    // adds the crossing, so the points stay in order. From (0, 0) to (10, 5) with x0 = 6, the
    // crossing is z = 0 + 5 * 6 / 10 = 3.
    const bool in1 = x1 <= x0, in2 = x2 <= x0;
    if (in1) out.insert(out.end(), {x1, z1});
    if (in1 == in2) continue;
    float z = x1 == x2 ? (z1 + z2) / 2 : z1 + (z2 - z1) * (x0 - x1) / (x2 - x1);
    // Rounding could push the crossing slightly past an end of the edge; the clamp keeps it
    // between the two.
    z = std::clamp(z, std::min(z1, z2), std::max(z1, z2));
    out.insert(out.end(), {x0, z});
  }
  crop_poly = std::move(out);
}
