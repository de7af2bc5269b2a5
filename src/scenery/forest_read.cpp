/*
 * Reads forest text files into records, writes records back as text, and evaluates the noise
 * fields whose parameters the files carry. io_read_forest checks the header and then has a
 * forest_reader handle one line at a time. The reader keeps state between lines, so order matters:
 * scales affect the lines after them, a tree joins the latest group of its layer, and Y_QUAD
 * completes the tree before it. Records read with instancing on share one crossed-quad shape, held
 * here and rebuilt when the quad count changes.
 */
#include "scenery/forest_read.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "files/file_ops_output.h"
#include "files/paths.h"
#include "files/resource_lookup.h"
#include "files/scenery_errors.h"
#include "ogl/ogl_vertex_stream.h"
#include "shell/shell_globals.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "tiles/resource_mgr.h"
#include "utl/stats.h"
#include "utl/xmap.h"
#include "world/yter_surfaces.h"

// Checked as a file is read, so a change does not alter records already loaded.
UTL_stat forest_use_instance("forest/use_instance", stat_control, 0.0f);
UTL_stat forest_instance_quads("forest/instance_quads", stat_control, 2.0f);

namespace {

constexpr int forest_version = 800;
constexpr int forest_versions[] = {forest_version, 0};
constexpr const char* forest_type_word = "FOREST";
constexpr int forest_texture_flags = 0x20426;
// More crossed quads than this make no better tree and only cost vertices.
constexpr float max_instance_quads = 16;
// Tighter spacing than this would grow millions of candidates per cell.
constexpr float min_spacing = 0.5f;

// The shape for the current quad count; built_trees owns it.
OGL_vertex_stream* one_tree = nullptr;
float last_quad_count = -1;
// Records read earlier may still point at a shape built for another quad
// count, so every shape stays alive to the end of the run.
std::vector<std::unique_ptr<OGL_vertex_stream>> built_trees;

// Returns the cached shape while the clamped quad count stays the same. Otherwise it builds a new
// one of upright quads turned about the vertical axis and makes that current.
OGL_vertex_stream* shared_tree_shape()
{
  float q = forest_instance_quads.value;
  // Written as a negated test so that NaN becomes 0 along with negative values.
  if (!(q >= 0)) q = 0;
  if (q > max_instance_quads) q = max_instance_quads;
  if (one_tree != nullptr && q == last_quad_count) return one_tree;
  last_quad_count = q;
  // A fractional count rounds up in quads but still sets the angle step: 2.5 gives three quads at
  // 0, 72 and 144 degrees, and 2 gives a right-angled cross.
  const int quads = static_cast<int>(std::ceil(q));
  // A vertex is five floats, the position at 0 and the texture pair at 3. Room for four vertices
  // is kept even when the count is 0 and the loop adds none.
  auto s = std::make_unique<OGL_vertex_stream>(5, std::max(4, quads * 4), stream_storage_sys);
  s->vert_offset = 0;
  s->tex0_offset = 3;
  for (int i = 0; i < quads; ++i) {
    const float a = std::min(std::max(static_cast<float>(M_PI) / q * static_cast<float>(i), 0.0f),
                             static_cast<float>(M_PI));
    const float c = std::cos(a), n = std::sin(a);
    // The quad reaches 1 to either side of the axis and from 0 to 1 in height, with the picture
    // spread over it once.
    const float v[4][5] = {{-c, 0, n, 0, 0}, {-c, 1, n, 0, 1}, {c, 1, -n, 1, 1}, {c, 0, -n, 1, 0}};
    for (const auto& src : v) {
      float* d = s->fill();
      for (int k = 0; k < 5; ++k) d[k] = src[k];
    }
  }
  // The pointer stays good after the move below, which hands over ownership without moving the
  // stream itself.
  one_tree = s.get();
  built_trees.push_back(std::move(s));
  return one_tree;
}

bool finite_all(std::initializer_list<float> v)
{
  for (float f : v)
    if (!std::isfinite(f)) return false;
  return true;
}

// Finds the layer for a number used in the file, adding it on first use. Starting from an empty
// index, file layers 5 and then 2 take positions 0 and 1. The reference lasts until the next layer
// is added, since the vector may then reallocate.
tree_layer_struct& layer_for(forest_info_struct& info, int layer)
{
  auto it = info.layer_index.find(layer);
  if (it == info.layer_index.end() || it->second < 0 || it->second >= static_cast<int>(info.layers.size())) {
    info.layers.emplace_back();
    it = info.layer_index.insert_or_assign(layer, static_cast<int>(info.layers.size()) - 1).first;
  }
  return info.layers[static_cast<std::size_t>(it->second)];
}

// Parser state for one file. io_read_forest fills the first five members by position, so their
// order matters, and in, info and path are references that must outlive the reader.
struct forest_reader {
  xmap_class& in;
  forest_info_struct& info;
  REN_resource_mgr* mgr;
  std::string folder;
  const std::string& path;
  // Divisors that turn the file's sheet coordinates into fractions, used by TREE and Y_QUAD.
  float sx = 1, sy = 1;
  // The tree a Y_QUAD line would complete, or null. It points into a group's vector, so it must be
  // reset whenever that vector grows.
  tree_info_struct* latest = nullptr;

  // Logs the current line as refused and skips it.
  void refuse(const char* why)
  {
    DSF_NonFatalError(path, "ERROR: %s\n", why);
    in.TXT_xer_line();
    in.TXT_str_scan_eoln();
  }

  // Resolves the name against the forest's folder and loads the sheet. On either failure
  // info.texture keeps its earlier value and reading goes on.
  void texture()
  {
    std::string word;
    in.TXT_str_scan_space(&word);
    // The writer's form for a forest without a sheet: nothing to look for.
    if (word.empty()) return refuse("TEXTURE names no file.");
    set_path_to_right_dirchars(word);
    std::string found;
    DSF_LocateResourceSecondary(resource_kind_image, folder, word, true, found);
    if (found.empty()) {
      // A custom package's forest goes on without its sheet, as one that
      // names none.
      DSF_PackageFault(path, in.TXT_line_num(), "Error, could not locate image file for forest", "", folder, word);
      in.TXT_str_scan_eoln();
      return;
    }
    info.texture = tman.load_texture_obj(tex_fail_scene, forest_texture_flags, tex_load_async, found);
    in.TXT_str_scan_eoln();
    // mgr may be null, in which case the sheet is loaded without being passed to a manager.
    if (mgr != nullptr && info.texture != nullptr) mgr->accum_cus_tex(info.texture);
  }

  // Reads four pairs of amplitude and period. The checks finish before p is written, so a refused
  // line leaves the earlier parameters whole.
  void params(forest_noise_params& p)
  {
    float v[8];
    for (float& f : v) f = in.TXT_flt_scan();
    for (int k = 0; k < 4; ++k)
      if (!finite_all({v[2 * k], v[2 * k + 1]}) || (v[2 * k] != 0 && v[2 * k + 1] == 0))
        return refuse("noise octave needs a finite amplitude and a non-zero period.");
    for (int k = 0; k < 4; ++k) {
      p[2 * k] = v[2 * k];
      // The file gives a period and the record a frequency: 200 becomes 0.005. A period of 0 gets
      // this far only with amplitude 0, and forest_noise skips such an octave.
      p[2 * k + 1] = v[2 * k + 1] == 0 ? 0 : 1.0f / v[2 * k + 1];
    }
    in.TXT_str_scan_eoln();
  }

  // Reads one tree picture and appends it to the last group of its layer. Frequencies are stored
  // as running sums, so shares of 30 and 70 in a group become 30 and 100.
  void tree()
  {
    // Initialisers in one declaration run left to right, which keeps the reads in file order. As
    // arguments of a single call their order would be unspecified.
    const float s = in.TXT_flt_scan(), t = in.TXT_flt_scan(), w = in.TXT_flt_scan(), h = in.TXT_flt_scan();
    const float off = in.TXT_flt_scan(), freq = in.TXT_flt_scan();
    const float hmin = in.TXT_flt_scan(), hmax = in.TXT_flt_scan();
    const int quads = in.TXT_int_scan(), layer = in.TXT_int_scan();
    if (!finite_all({s, t, w, h, off, freq, hmin, hmax}) || w == 0 || h == 0)
      return refuse("TREE needs finite values and a picture of non-zero size.");
    tree_info_struct tr;
    // With both scales at 1024, s = 256, w = 128 and off = 64 give s1 = 0.25, s2 = 0.375 and
    // offset = 0.5, the offset being a share of the picture's width.
    tr.s1 = s / sx;
    tr.t1 = t / sy;
    const float w2 = w / sx, h2 = h / sy, o2 = off / sx;
    tr.frequency = freq;
    tr.min_height = hmin;
    tr.max_height = hmax;
    tr.quads = quads;
    // Multiplying the scales back in gives the ratio in file units, so a 128 by 256 picture has
    // aspect 0.5 even when the scales differ.
    tr.aspect = (sx * w2) / (sy * h2);
    tr.s2 = tr.s1 + w2;
    tr.t2 = tr.t1 + h2;
    tr.offset = o2 / w2;
    in.TXT_str_scan_eoln(&tr.name);
    tree_layer_struct& l = layer_for(info, layer);
    // A tree ahead of its layer's first GROUP gets a group with the default percentage of 100.
    if (l.groups.empty()) l.groups.emplace_back();
    tree_group_struct& g = l.groups.back();
    if (!g.trees.empty()) tr.frequency += g.trees.back().frequency;
    g.trees.push_back(std::move(tr));
    latest = &g.trees.back();
  }

  // Marks one surface code as treeless in a list indexed by code. New entries are filled with 1,
  // so code 4 on an empty list gives 1, 1, 1, 1, 0. Codes of 0 or less are ignored.
  void skip_surface()
  {
    std::string name;
    in.TXT_str_scan_space(&name);
    in.TXT_str_scan_eoln();
    const int code = yter_surface_table::make_surface_code_from_name(name, 0);
    if (code <= 0) return;
    if (info.skip_surface.size() < static_cast<std::size_t>(code) + 1)
      info.skip_surface.resize(static_cast<std::size_t>(code) + 1, 1);
    info.skip_surface[static_cast<std::size_t>(code)] = 0;
  }

  // Opens a new group in a layer. Percentages are stored as running sums: 40 and then 60 become 40
  // and 100.
  void group()
  {
    const int layer = in.TXT_int_scan();
    const float pct = in.TXT_flt_scan();
    if (!finite_all({pct})) return refuse("GROUP needs a finite percentage.");
    in.TXT_str_scan_eoln();
    tree_layer_struct& l = layer_for(info, layer);
    tree_group_struct g;
    g.percentage = pct + (l.groups.empty() ? 0.0f : l.groups.back().percentage);
    l.groups.push_back(std::move(g));
    // A Y_QUAD straight after GROUP is thus reported instead of changing a tree of an earlier
    // group.
    latest = nullptr;
  }

  // Adds the horizontal quad to the latest tree. A second Y_QUAD for the same tree overwrites the
  // first.
  void y_quad()
  {
    if (latest == nullptr) {
      DSF_NonFatalError(path, "Error: Y_QUAD not after tree.\n");
      in.TXT_xer_line();
      in.TXT_str_scan_eoln();
      return;
    }
    float v[9];
    for (float& f : v) f = in.TXT_flt_scan();
    const auto [s, t, w, h, cs, ct, size, height, rot] = v;
    if (!finite_all({s, t, w, h, cs, ct, size, height, rot}) || w == 0 || h == 0)
      return refuse("Y_QUAD needs finite values and a picture of non-zero size.");
    tree_info_struct& tr = *latest;
    tr.y_s1 = s / sx;
    tr.y_t1 = t / sy;
    tr.y_s2 = tr.y_s1 + w / sx;
    tr.y_t2 = tr.y_t1 + h / sy;
    // The centre is a share of this quad's own picture: cs = 64 in a width of 128 gives 0.5.
    tr.y_center_s = (cs / sx) / (w / sx);
    tr.y_center_t = (ct / sy) / (h / sy);
    // Size and height are stored relative to the tree's own picture, so its s and t ranges must
    // already be set. A size of 128 on a tree 128 wide gives 1, used for both width and depth.
    tr.y_width = tr.y_depth = (size / sx) / (tr.s2 - tr.s1);
    tr.y_height = (height / sy) / (tr.t2 - tr.t1);
    tr.y_rotation = rot;
    in.TXT_str_scan_eoln();
  }

  // Reads the two distances of SPACING or RANDOM, with the flag choosing the limits: 0.4 is
  // refused as spacing and accepted as random. Both values are stored or neither is.
  void pair(float& a, float& b, bool spacing)
  {
    const float x = in.TXT_flt_scan(), z = in.TXT_flt_scan();
    if (!finite_all({x, z}) || (spacing && (x < min_spacing || z < min_spacing)) || (!spacing && (x < 0 || z < 0)))
      return refuse(spacing ? "SPACING needs two distances of at least half a metre."
                            : "RANDOM needs two finite distances of 0 or more.");
    a = x;
    b = z;
    in.TXT_str_scan_eoln();
  }

  // Changes a divisor for the lines that follow; trees already read keep their fractions. Zero is
  // refused because it would be divided by.
  void scale(float& s)
  {
    const float v = in.TXT_flt_scan();
    if (!finite_all({v}) || v == 0) return refuse("SCALE needs a finite non-zero value.");
    s = v;
    in.TXT_str_scan_eoln();
  }

  // Hands the line to the handler of its keyword, which also consumes the rest of it. Lines with
  // no known keyword are skipped without a message.
  void line()
  {
    if (in.TXT_str_scan_match("TEXTURE")) return texture();
    if (in.TXT_str_scan_match("LOD")) {
      const float v = in.TXT_flt_scan();
      in.TXT_str_scan_eoln();
      // LOD also ends the current tree, so a Y_QUAD after it is refused.
      latest = nullptr;
      if (std::isfinite(v)) info.lod = v;
      return;
    }
    if (in.TXT_str_scan_match("SCALE_X")) return scale(sx);
    if (in.TXT_str_scan_match("SCALE_Y")) return scale(sy);
    if (in.TXT_str_scan_match("SPACING")) return pair(info.spacing_x, info.spacing_z, true);
    if (in.TXT_str_scan_match("RANDOM")) return pair(info.random_x, info.random_z, false);
    if (in.TXT_str_scan_match("TREE")) return tree();
    if (in.TXT_str_scan_match("SKIP_SURFACE")) return skip_surface();
    if (in.TXT_str_scan_match("DENSITY_PARAMS")) return params(info.density_params);
    if (in.TXT_str_scan_match("CHOICE_PARAMS")) return params(info.choice_params);
    if (in.TXT_str_scan_match("HEIGHT_PARAMS")) return params(info.height_params);
    if (in.TXT_str_scan_match("GROUP")) return group();
    if (in.TXT_str_scan_match("Y_QUAD")) return y_quad();
    in.TXT_str_scan_eoln();
  }
};

}  // namespace

// Gives the last component of a path: "a/b.for" yields "b.for", and a path without a slash comes
// back whole. One trailing slash is passed over in the search but kept, so "a/b/" yields "b/".
void get_file_with_path(std::string& out, const std::string& path)
{
  const std::size_t n = path.size();
  if (n == 0) {
    out.clear();
    return;
  }
  std::size_t i = n - 1;
  if (n >= 3 && path[i] == '/') --i;
  while (i > 0 && path[i] != '/') --i;
  out = path[i] == '/' ? path.substr(i + 1) : path;
}

// Resets the fields below before opening the file, so they hold defaults even when the result is
// false. Refused lines do not make the read fail; a file that cannot be opened or has the wrong
// header does.
bool io_read_forest(const std::string& path, forest_info_struct& info, REN_resource_mgr* mgr)
{
  info.layers.clear();
  info.texture = nullptr;
  info.lod = 20000;
  info.spacing_x = info.spacing_z = 100;
  info.random_x = info.random_z = 0;
  info.density_params = info.choice_params = info.height_params = forest_noise_default;
  info.instance_stream = nullptr;

  std::string name;
  get_file_with_path(name, path);
  xmap_class in(path);
  if (in.begin == nullptr || in.check_file(ouf_type_text, forest_versions, forest_type_word) != forest_version) {
    in.close();
    return false;
  }
  // The folder is the path without its last component and keeps its final slash.
  forest_reader r{in, info, mgr, path.substr(0, path.size() - name.size()), path};
  while (!in.at_end()) {
    const char* before = in.cur;
    r.line();
    // A handler that consumed nothing gets its line skipped here. If the cursor still has not
    // moved, the loop stops, as it would otherwise run forever.
    if (in.cur == before) in.TXT_str_scan_eoln();
    if (in.cur == before) break;
  }
  in.close();
  if (forest_use_instance.value != 0) info.instance_stream = shared_tree_shape();
  return true;
}

// Writes the record as text and returns false when the file cannot be opened.
bool io_write_forest(const std::string& path, const forest_info_struct& info)
{
  std::string full = path;
  set_path_to_full(full);
  FILE* f = std::fopen(full.c_str(), "w");
  if (f == nullptr) return false;
  std::fprintf(f, "%c\n%d\n%s\n\n", 'I', forest_version, forest_type_word);
  std::string tex;
  if (info.texture != nullptr) get_file_with_path(tex, info.texture->path);
  std::fprintf(f, "TEXTURE %s\n\n", tex.c_str());
  std::fprintf(f, "LOD %f\n\n", info.lod);
  // Stored texture values are already fractions of the sheet, so the file carries scales of 1.
  std::fputs("SCALE_X 1.0\nSCALE_Y 1.0\n\n", f);
  std::fprintf(f, "SPACING %f %f\nRANDOM %f %f\n", info.spacing_x, info.spacing_z, info.random_x, info.random_z);
  // Groups and frequencies go out as their own shares, and layers by
  // position, so that the reader builds the same record again.
  for (std::size_t l = 0; l < info.layers.size(); ++l) {
    float pct_before = 0;
    for (const tree_group_struct& g : info.layers[l].groups) {
      // Running sums are turned back into shares: 40 and 100 are written as 40 and 60.
      std::fprintf(f, "GROUP %d %f\n", static_cast<int>(l), g.percentage - pct_before);
      pct_before = g.percentage;
      float freq_before = 0;
      for (const tree_info_struct& t : g.trees) {
        // The offset is stored as a share of the picture's width and goes out as a fraction of the
        // sheet: 0.5 of a width of 0.125 is written as 0.0625.
        std::fprintf(f, "TREE %f %f %f %f %f %f %f %f %d %d %s\n", t.s1, t.t1, t.s2 - t.s1, t.t2 - t.t1,
                     (t.s2 - t.s1) * t.offset, t.frequency - freq_before, t.min_height, t.max_height, t.quads,
                     static_cast<int>(l), t.name.c_str());
        freq_before = t.frequency;
      }
    }
  }
  std::fclose(f);
  return true;
}

// Adds up to four octaves, blending random table values between the corners of a grid cell. The
// result depends on the arguments and the table alone, so a given seed and place repeat their
// value.
float forest_noise(const forest_noise_params& p, int seed, float x, float z)
{
  auto R = [](std::uint32_t n) { return randrat[n % randrat_size]; };
  float sum = 0;
  for (int k = 0; k < 4; ++k) {
    const float a = p[2 * k], f = p[2 * k + 1];
    if (a == 0) continue;
    // Dropping the sign mirrors the field about both axes: x = -25 gives the same value as 25. At
    // a frequency of 0.1 that is u = 2.5, so cell 2 and fraction 0.5.
    const float u = std::fabs(x * f), w = std::fabs(z * f);
    // Beyond this a float has no fraction left and the int would overflow.
    if (!(u < 1e9f) || !(w < 1e9f)) continue;
    const int i = static_cast<int>(u), j = static_cast<int>(w);
    const float fu = u - static_cast<float>(i), fw = w - static_cast<float>(j);
    // Grid rows lie 316 table steps apart. Unsigned arithmetic lets large rows and negative seeds
    // wrap in a defined way before R reduces the index to the table size.
    const std::uint32_t row0 = static_cast<std::uint32_t>(j) * 316u + static_cast<std::uint32_t>(seed);
    const std::uint32_t row1 = static_cast<std::uint32_t>(j + 1) * 316u + static_cast<std::uint32_t>(seed);
    const std::uint32_t ui = static_cast<std::uint32_t>(i);
    // Blends along x in the two rows, then between the rows along z. At a grid point both
    // fractions are 0 and the table value comes through unchanged.
    const float v = ((1 - fu) * R(row0 + ui) + fu * R(row0 + ui + 1)) * (1 - fw) +
                    fw * ((1 - fu) * R(row1 + ui) + fu * R(row1 + ui + 1));
    // The inner expression gives back v, so v = 0.75 with amplitude 2 adds 1.5.
    sum = ((2 * v - 1) * 0.5f + 0.5f) * a + sum;
  }
  return sum;
}
