// The keywords all autogen kinds share: texture scale and size, the
// vegetation, objects and facades the definition uses, its layer and slope
// limits, and the annotations of its tiles (ground point, objects, trees,
// tree lines, facade footprints, crop polygon, rotation, anchor).
#include <cmath>
#include <cstring>

#include "files/paths.h"
#include "files/resource_lookup.h"
#include "files/scenery_errors.h"
#include "scenery/ag_read.h"
#include "scenery/facade_beach_defs.h"
#include "scenery/facade_floors.h"
#include "scenery/facade_share.h"
#include "scenery/forest_read.h"
#include "shell/shell_globals.h"
#include "utl/txt_scan.h"
#include "utl/xmap.h"

// Reads the keyword lines that point, block and string definitions have in common and stores the
// result in an AG_entity. AG_read_any lets the shader reader look at a line first, then walks a
// keyword table whose matching function takes its operands through a line_ctx. Lines that name
// resources fill lists, and annotation lines look those up by number as they are read, so
// resources have to come before the objects, trees and facades that use them. Coordinates are
// converted with the scale in force at that moment, so TEXTURE_SCALE has to come before them too.
UTL_stat g_def_tile_lod("ag/default_tile_lod", stat_control, 20000.0f);

// The distance starts from the setting, so a definition without a TILE_LOD line keeps the value
// the setting had when the definition was created.
AG_entity::AG_entity() : tile_lod(g_def_tile_lod.value) {}
AG_entity::~AG_entity() = default;

namespace {

constexpr int resource_kind_facade = 5;
constexpr int resource_kind_forest = 6;
constexpr float deg_to_rad = 0.017453294f;

// The layers a named group spans; lowest equals highest for a group of one layer.
struct layer_group_row {
  const char* name;
  int lowest, highest;
};
constexpr layer_group_row kGroupNames[] = {
    {"terrain", 5, 5},         {"beaches", 25, 25},      {"shoulders", 70, 90},    {"taxiways", 100, 1000},
    {"runways", 1100, 1900},   {"markings", 1920, 1920}, {"airports", 60, 1930},   {"footprints", 1940, 1940},
    {"roads", 1950, 1950},     {"objects", 1960, 1960},  {"light_objects", 1965, 1965}, {"cars", 1970, 1970},
};

// One word up to a blank, tab, NUL, CR or LF, separators made the system's.
std::string scan_name(xmap_class& x)
{
  std::string w;
  x.TXT_str_scan_space(&w);
  set_path_to_right_dirchars(w);
  return w;
}

float scan_float(xmap_class& x) { return static_cast<float>(x.TXT_dob_scan()); }

// Bundles the arguments of AG_read_any so that the keyword functions share one signature and fit
// in one table. It holds references, so it must not outlive the call, and the tile run must still
// point into the live tile list.
struct line_ctx {
  xmap_class& x;
  const std::string& path;
  const std::string& folder;
  AG_entity& def;
  int lon, lat;
  AG_scales& sc;
  const AG_tile_run& tiles;
  REN_resource_mgr* mgr;

  void scaled(float& s, float& t) const
  {
    s = scan_float(x) * sc.s;
    t = scan_float(x) * sc.t;
  }
  // The forest layer position of a written layer number; -1 logged.
  int forest_layer(int number) const
  {
    // The lookup happens while the line is read, so a layer that enters the forest later in the
    // file is not found here.
    const auto it = def.forest.layer_index.find(number);
    if (it != def.forest.layer_index.end()) return it->second;
    AG_log_line(x, "WARNING: tree layer " + std::to_string(number) + " is unknown.");
    return -1;
  }
  AG_tile* annotated(float s, float t) const
  {
    AG_tile* tile = tiles.containing(s, t);
    if (tile == nullptr) AG_log_line(x, "WARNING: auto-gen annotation not inside a tile.");
    return tile;
  }
};

bool texture_scale(line_ctx& c)
{
  const float s = scan_float(c.x), t = scan_float(c.x);
  // A zero has an infinite reciprocal, and NaN fails the test as well; the previous scale then
  // stays in force. True is returned because the keyword's operands are already consumed.
  if (!(std::isfinite(1.0f / s) && std::isfinite(1.0f / t))) {
    AG_log_line(c.x, "WARNING: texture scale must not be 0.");
    return true;
  }
  c.sc.s = 1.0f / s;
  c.sc.t = 1.0f / t;
  // Texels are taken as square, so the height follows from the width: a scale of 2048 by 1024 with
  // a width of 40 m gives 40 * (1/2048) / (1/1024) = 20 m. TEXTURE_WIDTH repeats this, so the two
  // lines may come in either order.
  c.sc.height = c.sc.width * c.sc.s / c.sc.t;
  return true;
}

bool crop_poly(line_ctx& c)
{
  // Null unless the run holds exactly one tile. The loop below still reads the numbers then, but
  // the points are dropped.
  AG_tile* tile = c.tiles.current();
  std::vector<float> pts;
  while (AG_more_on_line(c.x)) {
    float s, t, x, z;
    c.scaled(s, t);
    // Points are mapped with the rotation the tile has now, so a ROTATION line has to come before
    // the polygon it should apply to.
    if (tile != nullptr && AG_tile_frame(*tile, c.sc, s, t, x, z)) pts.insert(pts.end(), {x, z});
  }
  if (tile == nullptr) return true;
  // Stored the other way round from the file.
  const std::size_t n = pts.size() / 2;
  // Whole pairs are swapped from both ends, so x and z stay together: A B C D becomes D C B A, and
  // a middle point stays where it is.
  for (std::size_t i = 0; i < n / 2; ++i) {
    std::swap(pts[2 * i], pts[2 * (n - 1 - i)]);
    std::swap(pts[2 * i + 1], pts[2 * (n - 1 - i) + 1]);
  }
  tile->crop_poly = std::move(pts);
  return true;
}

bool texture_width(line_ctx& c)
{
  c.sc.width = scan_float(c.x);
  c.sc.height = c.sc.width * c.sc.s / c.sc.t;
  return true;
}

bool vegetation(line_ctx& c)
{
  const std::string name = scan_name(c.x);
  std::vector<std::string> found;
  DSF_LocateResourceSecondaryMultipleWithLibrary(c.lon, c.lat, resource_kind_forest, c.folder, name, true, found);
  // A vegetation name that finds nothing is passed over without a message; the forest stays as it
  // was, and the keyword counts as handled.
  if (found.empty()) return true;
  return io_read_forest(found.front(), c.def.forest, c.mgr);
}

bool object(line_ctx& c)
{
  const std::string name = scan_name(c.x);
  const asset_range r = load_model_set(c.lon, c.lat, name, c.folder, c.def.objects, c.mgr);
  // The range is stored before it is tested for being empty, so positions in object_ranges follow
  // the order of the OBJECT lines, which is what the object numbers of OBJ_ lines refer to.
  c.def.object_ranges.push_back(r);
  if (r.start == r.end) DSF_FatalError(c.x.path.c_str(), "The required object %s does not exist.", name.c_str());
  return true;
}

// Autogen drapes every building of a file in one draw layer, so its
// facades must share one texture for walls and roofs; a facade that breaks
// this is logged and still used.
bool facade(line_ctx& c)
{
  const std::string name = scan_name(c.x);
  std::vector<std::string> found;
  DSF_LocateResourceSecondaryMultipleWithLibrary(c.lon, c.lat, resource_kind_facade, c.folder, name, true, found);
  if (found.empty()) {
    DSF_FatalError(c.x.path.c_str(), "The required object %s does not exist.", name.c_str());
    return true;
  }
  REN_facade* f = nullptr;
  bool shared = false;
  try {
    f = UTL_art_asset<REN_facade, REN_resource_mgr>::load(c.lon, c.lat, found.front(), c.mgr, &shared);
  } catch (const facade_load_error&) {
    // The facade never reached def.facades, so nothing has to be undone here.
    return false;
  }
  // Read for another tile: this one takes its own references on the
  // facade's textures and objects.
  if (shared) REN_facade_share(*f, c.mgr);
  // The handle must take its reference before the release at the end gives up the one from load;
  // the other way round the count could reach zero while the facade is still in use.
  c.def.facades.emplace_back(f);
  if (f->roof_shader.base_tex != f->wall_shader.base_tex)
    xer_write("ERROR: the facade file " + name +
              " is used by autogen but has separate roof and wall textures.  You must use only one texture for the "
              "whole facade.\n");
  // The first facade sets the texture the later ones are compared with. The new one is already in
  // the list, hence the test for more than one.
  if (c.def.facades.size() > 1 && f->wall_shader.base_tex != c.def.facades.front()->wall_shader.base_tex)
    xer_write("ERROR: the autogen file " + c.path +
              " uses facades that don't all share one texture.  You must use only one texture for all facades in "
              "this autogen file.\n");
  f->release();  // the handle holds the definition's reference
  return true;
}

bool hide_tiles(line_ctx& c)
{
  c.def.show_tiles = 0;
  return true;
}

bool tile_lod(line_ctx& c)
{
  c.def.tile_lod = scan_float(c.x);
  return true;
}

bool layer_group(line_ctx& c)
{
  std::string name;
  c.x.TXT_str_scan_space(&name);
  const int offset = AG_scan_int(c.x);
  // Set before the search, so an unknown group name falls back to the default layer, even if an
  // earlier line had chosen another.
  c.def.layer = ag_default_layer;
  for (const layer_group_row& g : kGroupNames)
    if (name == g.name) {
      // A positive offset counts up from the top of the group, zero or a negative one from its
      // bottom: airports gives 1931 for 1, 60 for 0 and 59 for -1.
      c.def.layer = offset > 0 ? g.highest + offset : g.lowest + offset;
      break;
    }
  return true;
}

bool ground_pt(line_ctx& c)
{
  float s, t;
  c.scaled(s, t);
  if (AG_tile* tile = c.annotated(s, t)) tile->ground_s = s, tile->ground_t = t;
  return true;
}

// Shared by OBJ_DRAPED and OBJ_GRADED, which differ just in the graded flag. The object number is
// checked against the OBJECT lines read so far, so what is stored can index object_ranges
// directly.
bool obj_placed(line_ctx& c, int graded)
{
  AG_obj o;
  c.scaled(o.s, o.t);
  o.heading = scan_float(c.x);
  o.obj_index = AG_scan_int(c.x);
  o.graded = graded;
  AG_tile* tile = c.annotated(o.s, o.t);
  if (tile == nullptr) return true;
  if (o.obj_index < 0 || static_cast<std::size_t>(o.obj_index) >= c.def.object_ranges.size()) {
    AG_log_line(c.x, "WARNING: object index " + std::to_string(o.obj_index) + " has no OBJECT line.");
    return true;
  }
  tile->obj_list.push_back(o);
  return true;
}
bool obj_draped(line_ctx& c) { return obj_placed(c, 0); }
bool obj_graded(line_ctx& c) { return obj_placed(c, 1); }

bool tree(line_ctx& c)
{
  AG_tree tr;
  c.scaled(tr.s, tr.t);
  tr.heading = scan_float(c.x);
  tr.width = scan_float(c.x);
  tr.forest_layer = c.forest_layer(AG_scan_int(c.x));
  if (tr.forest_layer < 0) return true;
  if (AG_tile* tile = c.tiles.containing(tr.s, tr.t))
    tile->tree_list.push_back(tr);
  else
    AG_log_line(c.x, "WARNING: tree is outside tile.");
  return true;
}

bool tree_line(line_ctx& c)
{
  AG_tree_line l;
  c.scaled(l.s1, l.t1);
  c.scaled(l.s2, l.t2);
  l.forest_layer = c.forest_layer(AG_scan_int(c.x));
  if (l.forest_layer < 0) return true;
  AG_tile* first = c.tiles.containing(l.s1, l.t1);
  if (first == nullptr) {
    AG_log_line(c.x, "WARNING: tree line outside of tile.");
    return true;
  }
  // Both ends must resolve to the same tile, because the line is stored with one tile and has
  // nowhere to keep a second.
  if (c.tiles.containing(l.s2, l.t2) != first) {
    AG_log_line(c.x, "WARNING: tree line spans tile.");
    return true;
  }
  first->tree_line_list.push_back(l);
  return true;
}

// Reads a facade number, a height and the outline, with a wall number after each point when walls
// is set. False rejects the line without storing anything.
bool fac_footprint(line_ctx& c, bool walls)
{
  AG_facade f;
  f.facade_index = AG_scan_int(c.x);
  // Checked before the height is used, since the floor choice below needs the facade itself.
  if (f.facade_index < 0 || static_cast<std::size_t>(f.facade_index) >= c.def.facades.size()) return false;
  const float height = scan_float(c.x);
  f.floors = REN_floors_for_facade(*c.def.facades[static_cast<std::size_t>(f.facade_index)].get(), height);
  std::size_t numbers = 0;
  while (AG_more_on_line(c.x)) {
    f.points.push_back(scan_float(c.x));
    ++numbers;
    // After every second number a point is complete and its wall number is due: "x1 y1 w1 x2 y2
    // w2" gives four coordinates and two walls. If the last wall is left out, the counts differ
    // and the line is rejected below.
    if (walls && numbers % 2 == 0 && AG_more_on_line(c.x)) f.walls.push_back(AG_scan_int(c.x));
  }
  if (f.points.size() < 4 || f.points.size() % 2 != 0 || (walls && f.walls.size() != f.points.size() / 2))
    return false;
  // Even positions hold s and odd ones t. Scaling comes before the tile lookup, which compares
  // texture fractions; the first point alone decides the tile.
  for (std::size_t i = 0; i < f.points.size(); ++i) f.points[i] *= i % 2 == 0 ? c.sc.s : c.sc.t;
  if (AG_tile* tile = c.tiles.containing(f.points[0], f.points[1]))
    tile->facade_list.push_back(std::move(f));
  else
    AG_log_line(c.x, "WARNING: tile out of range for facade.");
  return true;
}
bool fac_walls(line_ctx& c) { return fac_footprint(c, true); }
bool fac(line_ctx& c) { return fac_footprint(c, false); }

// Placement looks rotations up in tables of four: others are dropped here.
bool rotation(line_ctx& c)
{
  const int n = AG_scan_int(c.x);
  AG_tile* tile = c.tiles.current();
  if (tile == nullptr) return true;
  if (n < 0 || n > 3) {
    AG_log_line(c.x, "WARNING: tile rotation " + std::to_string(n) + " is not 0 to 3.");
    return true;
  }
  tile->rotation = n;
  return true;
}

bool anchor_pt(line_ctx& c)
{
  float s, t, x, z;
  c.scaled(s, t);
  AG_tile* tile = c.tiles.current();
  // Replaces the default anchor the tile got from its rectangle. If the point cannot be mapped,
  // that default stays.
  if (tile != nullptr && AG_tile_frame(*tile, c.sc, s, t, x, z)) tile->anchor_x = x, tile->anchor_z = z;
  return true;
}

// Angles are given in degrees and kept as sines, so 30 is stored as 0.5. The first minimum and
// maximum go to index 1, the second pair to index 0.
bool slope_limit(line_ctx& c)
{
  float v[4];
  for (float& a : v) a = scan_float(c.x);
  c.def.slope_min[1] = std::sin(v[0] * deg_to_rad);
  c.def.slope_max[1] = std::sin(v[1] * deg_to_rad);
  c.def.slope_min[0] = std::sin(v[2] * deg_to_rad);
  c.def.slope_max[0] = std::sin(v[3] * deg_to_rad);
  c.def.has_slope_limit = true;
  return true;
}

// A table entry: the word, whether it may end its line (set for HIDE_TILES, which has no
// operands), and the function that reads what follows.
struct keyword {
  const char* word;
  int line_end_ok;
  bool (*read)(line_ctx&);
};

// Tried in this order; the first that matches decides.
constexpr keyword keywords[] = {
    {"TEXTURE_SCALE", 0, texture_scale}, {"CROP_POLY", 0, crop_poly},     {"TEXTURE_WIDTH", 0, texture_width},
    {"VEGETATION", 0, vegetation},       {"OBJECT", 0, object},           {"FACADE", 0, facade},
    {"HIDE_TILES", 1, hide_tiles},       {"TILE_LOD", 0, tile_lod},       {"LAYER_GROUP", 0, layer_group},
    {"GROUND_PT", 0, ground_pt},         {"OBJ_DRAPED", 0, obj_draped},   {"OBJ_GRADED", 0, obj_graded},
    {"TREE", 0, tree},                   {"TREE_LINE", 0, tree_line},     {"FAC_WALLS", 0, fac_walls},
    {"FAC", 0, fac},                     {"ROTATION", 0, rotation},       {"ANCHOR_PT", 0, anchor_pt},
    {"SLOPE_LIMIT", 0, slope_limit},
};

}  // namespace

// On an edge shared by two tiles the earlier one wins. A tile whose s1 is above its s2, or t1
// above t2, contains no point, so its annotations find no home.
AG_tile* AG_tile_run::containing(float s, float t) const
{
  for (std::size_t i = 0; i < count; ++i) {
    AG_tile& tile = (*this)[i];
    if (tile.s1 <= s && s <= tile.s2 && tile.t1 <= t && t <= tile.t2) return &tile;
  }
  return nullptr;
}

// At odd rotations x runs along the texture's t, so the tile's extents change places. With W = 40,
// H = 20 and a tile from (0, 0) to (0.5, 0.25), the point (0.1, 0.1) becomes (4, 2), (2, 16), (16,
// 3) and (3, 4) for rotations 0 to 3.
bool AG_tile_frame(const AG_tile& tile, const AG_scales& sc, float s, float t, float& x, float& z)
{
  const float W = sc.width, H = sc.height;
  switch (tile.rotation) {
    case 0: x = (s - tile.s1) * W, z = (t - tile.t1) * H; return true;
    case 1: x = (t - tile.t1) * H, z = (tile.s2 - s) * W; return true;
    case 2: x = (tile.s2 - s) * W, z = (tile.t2 - t) * H; return true;
    case 3: x = (tile.t2 - t) * H, z = (s - tile.s1) * W; return true;
    default: return false;
  }
}

// A word without digits gives 0, and "12.7" gives 12 with the ".7" skipped.
int AG_scan_int(xmap_class& x)
{
  while (x.cur < x.end && (*x.cur == ' ' || *x.cur == '\t')) ++x.cur;
  bool negative = false;
  if (x.cur < x.end && (*x.cur == '-' || *x.cur == '+')) negative = *x.cur++ == '-';
  // Unsigned arithmetic: a long run of digits wraps instead of overflowing.
  unsigned v = 0;
  while (x.cur < x.end && *x.cur >= '0' && *x.cur <= '9') v = v * 10u + static_cast<unsigned>(*x.cur++ - '0');
  // The rest of a malformed word goes with it, so a loop over a line's
  // numbers always moves on.
  while (x.cur < x.end && !txt_is_word_end(*x.cur)) ++x.cur;
  return static_cast<int>(negative ? 0u - v : v);
}

bool AG_more_on_line(xmap_class& x)
{
  while (x.cur < x.end && (*x.cur == ' ' || *x.cur == '\t')) ++x.cur;
  // Leaves the cursor on the line end, so the caller's skip to the next line still finds it.
  return x.cur < x.end && *x.cur != '\0' && *x.cur != '\r' && *x.cur != '\n';
}

void AG_log_line(const xmap_class&, const std::string& message) { xer_write(message + "\n"); }

bool AG_read_any(xmap_class& scanner, const std::string& path, const std::string& folder, AG_entity& def, int lon,
                 int lat, AG_scales& scales, const AG_tile_run& tiles, REN_resource_mgr* mgr)
{
  // Shader lines are handled entirely by this call, so the table below sees just the lines it did
  // not take.
  if (read_multi_shader(lon, lat, scanner, multi_allow_detail, folder, def.shader, mgr)) return true;
  line_ctx c{scanner, path, folder, def, lon, lat, scales, tiles, mgr};
  for (const keyword& k : keywords)
    if (scanner.TXT_str_scan_match(k.word, k.line_end_ok)) return k.read(c);
  return false;
}
