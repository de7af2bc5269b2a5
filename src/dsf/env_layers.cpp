/*
 * Turns the land use of each vertex into a texture and mask, then into up to four layers per quad,
 * then into a list of draw layers. The steps build on each other through env_work() and the
 * texturer's maps: load_custom and assign_vertex fill slot 0 of the vertices and record ranks,
 * build_quads combines the four corners of each quad, and draw_order reads what build_quads left.
 * Slot 0 changes meaning on the way, from the texture of vertex (i, j) to the bottom layer of the
 * quad that starts there, so the steps cannot be swapped or repeated.
 */
#include "dsf/env_layers.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "dsf/env_grid.h"
#include "dsf/env_landuse.h"
#include "files/paths.h"
#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"

namespace {

// Land uses drawn with the water texture; a number the table lacks is
// drawn as open water.
constexpr int lu_water_a = 14;
constexpr int lu_water = 15;

constexpr int land_tex_flags = 0x21;
constexpr int land_mask_flags = 0x23;
constexpr int custom_tex_flags = 0x426;
// Land-use textures walk along a row of quads from a random start of up to
// this many squares.
constexpr float random_start_squares = 11.0f;

// Corner bits (c0 = 1, c1 = 2, c2 = 4, c3 = 8) of codes 1..14 and each
// code's cell of the 8 x 2 mask atlas.
struct border_def {
  unsigned corners;
  int col, row;
};
constexpr border_def border_defs[14] = {
    {1 | 8, 3, 0}, {1 | 2, 6, 1}, {2 | 4, 3, 1}, {4 | 8, 5, 1}, {4, 7, 0},         {8, 7, 1},         {1, 4, 0},
    {2, 4, 1},     {1 | 2 | 8, 2, 0}, {1 | 2 | 4, 2, 1}, {2 | 4 | 8, 1, 1}, {1 | 4 | 8, 1, 0}, {2 | 8, 0, 0}, {1 | 4, 0, 1}};
constexpr int code_c1_c3 = 13, code_c0_c2 = 14;
constexpr int code_c1 = 8, code_c3 = 6, code_c0 = 7, code_c2 = 5;
constexpr unsigned bits_c0_c2 = 1 | 4, bits_c1_c3 = 2 | 8;

std::string lower(std::string s)
{
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool is_water_lu(int n) { return n == lu_water_a || n == lu_water; }

int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

struct quad_layer {
  TEX_obj* tex = nullptr;
  TEX_obj* mask = nullptr;
  int code = 0;
  bool used = false;
};

}  // namespace

int env_border_code(unsigned corner_bits)
{
  // A code is the table position plus one: corners 1 | 2 | 4 sit at index 9 and give code 10. All
  // four corners together (15) match no entry and give 0.
  for (int k = 0; k < 14; ++k)
    if (border_defs[k].corners == corner_bits) return k + 1;
  return 0;
}

void env_border_st(int code, float out[8])
{
  // A code outside 1..14 takes the nearest code's cell. Code 5 is column 7, row 0, so s runs from
  // 0.875 to 1 and t from 0 to 0.5.
  const border_def& d = border_defs[clampi(code, 1, 14) - 1];
  const float s_lo = d.col / 8.0f, s_hi = (d.col + 1) / 8.0f, t_lo = d.row / 2.0f, t_hi = (d.row + 1) / 2.0f;
  const float st[8] = {s_lo, t_lo, s_lo, t_hi, s_hi, t_hi, s_hi, t_lo};
  std::copy(st, st + 8, out);
}

void env_texturer::load_custom(const std::string& package, const std::array<std::string, env_custom_tex_count>& names)
{
  env_grids& g = env_work();
  for (int n = 0; n < env_custom_tex_count; ++n) {
    const std::string& name = names[static_cast<std::size_t>(n)];
    // A skipped name still uses up its number, so the textures after it keep their land uses.
    if (name.empty() || lower(name) == "untitled") continue;
    std::string path = package + "custom terrain textures/" + name + ".png";
    set_path_to_right_dirchars(path);
    TEX_obj* tex = tman.load_texture_obj(tex_fail_scene, custom_tex_flags, tex_load_async, path);
    if (tex == nullptr) continue;
    tile_.accum_cus_tex(tex);
    const int lu = env_first_custom_landuse + n;
    // Covers just the vertices that own a quad. A custom land use on the last row or column still
    // counts in layer_quad, where it keeps the neighbouring quad from being blended.
    for (int i = 0; i < g.imax; ++i)
      for (int j = 0; j < g.jmax; ++j)
        if (g.land_use7[i][j] == lu) g.plane_tex_ref7[i][j][0] = tex;
  }
}

// A texture with no recorded rank gets 0 and keeps it, so the comparison in layer_quad gives the
// same answer throughout a sort.
int env_texturer::rank_of(TEX_obj* t) { return texref_rank_.emplace(t, 0).first->second; }

void env_texturer::assign_vertex(int i, int j)
{
  env_grids& g = env_work();
  env_landuse_table& table = env_landuse();
  // A reference into the grid: replacing an unknown number with open water below changes the grid
  // itself, and layer_quad then counts the vertex as wet.
  std::uint16_t& n = g.land_use7[i][j];
  TEX_obj*& tex = g.plane_tex_ref7[i][j][0];
  TEX_obj*& mask = g.plane_bor_ref7[i][j][0];
  if (n < env_first_custom_landuse) {
    const auto path = table.landuse_path.find(n);
    if (path == table.landuse_path.end()) n = lu_water;
    if (path == table.landuse_path.end() || is_water_lu(n)) {
      tex = water_;
      mask = nullptr;
    } else {
      // The two files of a land use are loaded once per texturer; further vertices of that number
      // reuse the pair.
      auto hit = cache_.find(n);
      if (hit == cache_.end()) {
        std::string colour = path->second + ".png", border = path->second + "_C.png";
        set_path_to_right_dirchars(colour);
        set_path_to_right_dirchars(border);
        TEX_obj* c = tman.load_texture_obj(tex_fail_instl, land_tex_flags, tex_load_now, colour);
        TEX_obj* m = tman.load_texture_obj(tex_fail_instl, land_mask_flags, tex_load_now, border);
        tile_.accum_cus_tex(c);
        tile_.accum_cus_tex(m);
        hit = cache_.emplace(n, std::make_pair(c, m)).first;
      }
      tex = hit->second.first;
      mask = hit->second.second;
    }
  }
  terrain_by_number_.emplace(n, terrain_type{0, tex, mask});
  // Custom numbers, and others without a record, are added to the shared table with rank 0.
  // Without that entry draw_order, which walks landuse_rank, would not look them up.
  const int rank = table.landuse_rank.emplace(n, 0).first->second;
  // The first rank stays. Water serves both of its land uses, so whichever number is met first
  // decides where water sorts in a quad.
  texref_rank_.emplace(tex, rank);
}

// Replaces the slots of (i, j) with the layers of its quad. This works in place because
// build_quads goes upward in i and j, and a quad reads only its own vertex and ones not yet
// replaced.
void env_texturer::layer_quad(int i, int j)
{
  env_grids& g = env_work();
  const int ci[4] = {i, i, i + 1, i + 1}, cj[4] = {j, j + 1, j + 1, j};
  TEX_obj* corner_tex[4];
  TEX_obj* corner_mask[4];
  bool all_land = true;
  for (int c = 0; c < 4; ++c) {
    corner_tex[c] = g.plane_tex_ref7[ci[c]][cj[c]][0];
    corner_mask[c] = g.plane_bor_ref7[ci[c]][cj[c]][0];
    all_land = all_land && g.land_use7[ci[c]][cj[c]] < env_first_custom_landuse;
  }
  TEX_obj** layers = g.plane_tex_ref7[i][j];
  TEX_obj** masks = g.plane_bor_ref7[i][j];
  const bool same = corner_tex[1] == corner_tex[0] && corner_tex[2] == corner_tex[0] && corner_tex[3] == corner_tex[0];
  // A quad with one texture, or with a custom land use at any corner, is not blended: it keeps the
  // texture of its c0 vertex in layer 0.
  if (!all_land || same) {
    std::fill(masks, masks + 4, nullptr);
    std::fill(layers + 1, layers + 4, nullptr);
    return;
  }

  // By rank, lowest first; a texture of a rank already present is left out.
  auto by_rank = [this](TEX_obj* a, TEX_obj* b) { return rank_of(a) < rank_of(b); };
  std::map<TEX_obj*, TEX_obj*, decltype(by_rank)> order(by_rank);
  for (int c = 0; c < 4; ++c) order.emplace(corner_tex[c], corner_mask[c]);
  quad_layer l[4];
  int count = 0;
  for (const auto& [tex, mask] : order) {
    l[count].tex = tex;
    // The lowest-ranked texture covers the whole quad without a mask, so corners whose own texture
    // was left out for an equal rank still show something.
    l[count].mask = count == 0 ? nullptr : mask;
    unsigned bits = 0;
    for (int c = 0; c < 4; ++c)
      if (corner_tex[c] == tex) bits |= 1u << c;
    // With base A at c0 and c3 and a higher-ranked B at c1 and c2, the bits of B are 2 | 4, which
    // is code 3.
    l[count].code = count == 0 ? 0 : env_border_code(bits);
    l[count].used = true;
    if (++count == 4) break;
  }

  const int body = g.ter_body_id7[i][j];
  int wet = 0;
  for (int di = -1; di <= 1; ++di)
    for (int dj = -1; dj <= 1; ++dj)
      if (is_water_lu(g.land_use7[clampi(i + di, 0, g.imax)][clampi(j + dj, 0, g.jmax)])) ++wet;
  // True from five wet samples of nine up: 5 * 2 = 10 passes, 4 * 2 = 8 does not. At the grid's
  // edge the clamped indices count border vertices more than once.
  const bool mostly_water = wet * 2 > 9;
  // A diagonal pair of corners stays one band only where the body id (or
  // water around it) says the diagonal is real; otherwise it becomes two
  // single-corner layers.
  auto split = [&](int k) {
    if (!l[k].used || (l[k].code != code_c1_c3 && l[k].code != code_c0_c2)) return;
    const bool c13 = l[k].code == code_c1_c3;
    const bool keep = (c13 && (body == 2 || body == 6)) || (!c13 && (body == 1 || body == 5)) ||
                      ((body == 0 || body == 4) && mostly_water);
    if (keep) return;
    // Makes room for the second half. A diagonal layer takes two corners, which leaves at most two
    // other textures, so no more than three layers are in use and none is pushed out.
    for (int m = 3; m > k + 1; --m) l[m] = l[m - 1];
    l[k + 1] = l[k];
    l[k].code = c13 ? code_c1 : code_c0;
    l[k + 1].code = c13 ? code_c3 : code_c2;
  };
  split(1);
  // Does nothing to the halves of a first split, as their codes are now single corners. It matters
  // when the diagonal was in layer 2 from the start.
  split(2);

  unsigned base_bits = 0;
  for (int c = 0; c < 4; ++c)
    if (corner_tex[c] == l[0].tex) base_bits |= 1u << c;
  // Here the base itself holds a diagonal, and some body ids stretch layer 1 into a band across
  // the other one. With the base at c0 and c2, one other texture, body 4 and little water, the
  // split gives codes 8 and 6, then layer 1 goes back to 13 while layer 2 keeps 6.
  if (l[1].used) {
    if (base_bits == bits_c0_c2 && body != 0 && body != 1 && body != 5) l[1].code = code_c1_c3;
    if (base_bits == bits_c1_c3 && body != 0 && body != 2 && body != 6) l[1].code = code_c0_c2;
  }

  for (int k = 0; k < 4; ++k) {
    // Null marks an unused layer for the later passes, and clears what the slot held before.
    layers[k] = l[k].used ? l[k].tex : nullptr;
    masks[k] = l[k].used && k > 0 ? l[k].mask : nullptr;
    if (k > 0 && l[k].used) env_border_st(l[k].code, g.alpha_st7[i][j][k]);
  }
}

void env_texturer::build_quads()
{
  env_grids& g = env_work();
  for (int i = 0; i < g.imax; ++i)
    for (int j = 0; j < g.jmax; ++j) layer_quad(i, j);

  for (int i = 0; i < g.imax; ++i)
    for (int j = 0; j < g.jmax; ++j) {
      TEX_obj** layers = g.plane_tex_ref7[i][j];
      float (*st)[8] = g.color_st7[i][j];
      if (g.land_use7[i][j] >= env_first_custom_landuse) {
        // The custom texture moves up to layer 1 with water beneath it. Its coordinates were
        // stored for layer 0, so they move along.
        layers[1] = layers[0];
        layers[0] = water_;
        g.plane_bor_ref7[i][j][0] = g.plane_bor_ref7[i][j][1] = nullptr;
        std::copy(st[0], st[0] + 8, st[1]);
        continue;
      }
      // The random part depends on j alone, so quads i and i + 1 of the same j meet at the same s
      // and the texture runs on without a seam.
      const int start = static_cast<int>(randrat[j % randrat_size] * random_start_squares) + i;
      for (int k = 0; k < 4; ++k) {
        TEX_obj* t = layers[k];
        // Water gets no coordinates here; build_layer writes constant ones for it.
        if (t == nullptr || t == water_) continue;
        // One quad spans the full height of the texture and a matching share of its width: 512
        // wide by 256 high gives q = 0.5, so start 3 covers s from 1.5 to 2.
        const float q = t->dx_tot > 0 && t->dy_tot > 0 ? static_cast<float>(t->dy_tot) / t->dx_tot : 1.0f;
        const float s0 = start * q, s1 = (start + 1) * q;
        const float coords[8] = {s0, 0.0f, s0, 1.0f, s1, 1.0f, s1, 0.0f};
        std::copy(coords, coords + 8, st[k]);
      }
    }
}

std::vector<terrain_type> env_texturer::draw_order()
{
  env_grids& g = env_work();
  std::map<int, terrain_type> by_rank;
  for (const auto& [number, rank] : env_landuse().landuse_rank) {
    const auto t = terrain_by_number_.find(number);
    // Holds one type per rank. Custom land uses share rank 0, so most of them can drop out here;
    // the last loop of this function picks them up from the used set.
    if (t != terrain_by_number_.end()) by_rank.emplace(rank, t->second);
  }
  // A type used by several numbers keeps its lowest rank.
  std::map<terrain_type, int> rank_of_type;
  for (const auto& [rank, type] : by_rank) rank_of_type.emplace(type, rank);
  by_rank.clear();
  for (const auto& [type, rank] : rank_of_type) by_rank.emplace(rank, type);

  std::set<terrain_type> used;
  bool water_base = false;
  for (int i = 0; i < g.imax; ++i)
    for (int j = 0; j < g.jmax; ++j) {
      TEX_obj** layers = g.plane_tex_ref7[i][j];
      TEX_obj** masks = g.plane_bor_ref7[i][j];
      if (g.land_use7[i][j] >= env_first_custom_landuse) {
        used.insert(terrain_type{1, layers[1], masks[0]});
        continue;
      }
      for (int k = 0; k < 4; ++k) used.insert(terrain_type{0, layers[k], masks[k]});
      water_base = water_base || layers[0] == water_;
    }
  // Custom quads lie on water without setting water_base. Ranks start at 0, so -1 puts the added
  // water first.
  if (!water_base) {
    const terrain_type w{0, water_, nullptr};
    used.insert(w);
    by_rank[-1] = w;
  }

  // A custom texture is also the layer-0 texture of its land use, so it can
  // come up twice; a second layer would draw its quads and file their
  // ground triangles again.
  std::vector<terrain_type> out;
  std::set<terrain_type> emitted;
  auto emit = [&](const terrain_type& t) {
    if (emitted.insert(t).second) out.push_back(t);
  };
  // Bases come before the masked layers that blend over them. The lookup clears the mask because
  // by_rank stores a texture with its mask, while a quad's base is recorded without one.
  for (const auto& [rank, type] : by_rank)
    if (used.count(terrain_type{0, type.tex, nullptr}) != 0) emit(terrain_type{type.custom, type.tex, nullptr});
  for (const auto& [rank, type] : by_rank)
    if (type.mask != nullptr && used.count(type) != 0) emit(type);
  for (const terrain_type& t : used)
    if (t.custom != 0) emit(t);
  return out;
}
