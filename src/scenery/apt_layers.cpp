/*
 * Sets up the pavement definitions and creates the draw layers that an airport needs on a tile.
 * REN_airport_load_curved_defs has to run first, because the layers take their shaders from the
 * table it fills. REN_build_airport_layers then adds the fixed, sign and snow layers, followed by
 * one for each different combination of texture, layer number and surface among the airport's
 * pieces. REN_extrude_parts later picks pieces by the same numbers and textures, so the two must
 * change together.
 */
#include "scenery/apt_layers.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "render/ren_std_shader_block.h"
#include "render/ren_terrain_state.h"
#include "scenery/apt_airport.h"
#include "scenery/apt_assets.h"
#include "tex/tex_obj.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_layer.h"
#include "utl/geoid.h"
#include "views/zoom.h"

REN_pavement_def gPavementDefs[pavement_def_count];
std::map<int, REN_pavement_def*> gPavementIdx;

namespace {

constexpr float pavement_scale_mtr = 25.0f;

struct pavement_row {
  int surface, slot;
  const char* decals;
};
// The row number is the def_index that curved pavements refer to. Slot 0 means that the definition
// has no texture and gets no layer.
const pavement_row pavement_rows[pavement_def_count] = {
    {0, 0, nullptr},
    {3, 111, "lib/g10/decals/apt_asphalt.dcl"},
    {2, 112, "lib/g10/decals/apt_concrete.dcl"},
    {4, 118, "lib/g10/decals/apt_grass.dcl"},
    {5, 122, "lib/g10/decals/apt_dirt.dcl"},
    {6, 126, "lib/g10/decals/apt_gravel.dcl"},
    {7, 130, nullptr},
    {8, 134, "lib/g10/decals/apt_snow.dcl"},
    {0, 0, nullptr},
    {0, 0, nullptr},
};

// The fixed pavement layers: shoulders, then concrete and asphalt overruns.
struct fixed_layer {
  int base, second, surface;
};
const fixed_layer fixed_layers[] = {{115, 115, 2}, {112, 116, 2}, {111, 116, 3}};

const OGL_std_shader* shader_for_surface(int surface)
{
  // Surface 0 is in the index too, but must give no shader. Other results point into
  // gPavementDefs, which lives as long as the program.
  if (surface == 0) return nullptr;
  const auto it = gPavementIdx.find(surface);
  return it == gPavementIdx.end() ? nullptr : &it->second->shader;
}

std::uint64_t layer_key(int slot, int layer, int surface)
{
  // Packs layer number, surface and slot from the top bits down, so the set removes duplicates and
  // sorts by layer first. Layer 2 with surface 3 gives 131075 in the high half. Surface must stay
  // within 0 to 65535, or it would spill into the layer number.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(layer * 65536 + surface)) << 32) |
         static_cast<std::uint32_t>(slot);
}

int layer_for(int base, int slot, int overlap) { return apt_shared_texture(slot) ? base : base + overlap; }

bool takes_skids(int slot) { return (slot >= 17 && slot <= 110) || slot == 113 || slot == 114; }

void find_layer(REN_degree* tile, int number, std::unique_ptr<REN_graphstate_terrain> state,
                std::vector<REN_layer*>& layers, std::vector<int>& flags, int (*show)(rendering_pass) = nullptr)
{
  int created = 0;
  REN_layer* l = tile->UTIL_find_build_layer(number, 1, std::move(state), &created, false);
  // A layer the tile already had is not listed again, and keeps its show function. layers and
  // flags grow together, so their entries stay paired.
  if (l == nullptr || !created) return;
  if (show) l->show_func = show;
  layers.push_back(l);
  flags.push_back(0);
}

}  // namespace

bool apt_shared_texture(int slot) { return slot == apt_tex_shoulders || (slot >= 119 && slot <= 135); }

void REN_airport_load_curved_defs()
{
  gPavementIdx.clear();
  for (int i = 0; i < pavement_def_count; ++i) {
    REN_pavement_def& d = gPavementDefs[i];
    // Starting from an empty definition keeps a reload from adding decals on top of the earlier
    // ones.
    d = REN_pavement_def{};
    d.layer = apt_layer_pavement;
    d.scale_s = d.scale_t = pavement_scale_mtr;
    d.surface = pavement_rows[i].surface;
    d.base_slot = pavement_rows[i].slot;
    if (d.base_slot != 0) d.shader.base_tex = tman.get_known_obj(d.base_slot);
    if (pavement_rows[i].decals) add_decals(0, 0, pavement_rows[i].decals, d.shader, nullptr);
  }
  for (int i = 0; i < pavement_def_count; ++i)
    if (i >= 1 && i <= 7) gPavementIdx[gPavementDefs[i].surface] = &gPavementDefs[i];
  // All three have surface 0, so the last one, 9, is what the index ends up holding for it.
  for (const int i : {0, 8, 9}) gPavementIdx[gPavementDefs[i].surface] = &gPavementDefs[i];
}

void REN_build_airport_layers(REN_degree* tile, const REN_airport_t& airport, std::vector<REN_layer*>& layers,
                              std::vector<int>& flags)
{
  if (tile == nullptr) return;
  // These are created whether or not the airport has shoulders or overruns.
  for (const fixed_layer& f : fixed_layers) {
    auto s = std::make_unique<REN_graphstate_terrain>();
    s->set_for_draped_pavement(tman.get_known_obj(f.base), tman.get_known_obj(f.second), nullptr, nullptr,
                               shader_for_surface(f.surface));
    find_layer(tile, apt_layer_fixed, std::move(s), layers, flags);
  }
  {
    auto s = std::make_unique<REN_graphstate_terrain>();
    s->set_for_signs(tman.get_known_obj(apt_tex_signs), tman.get_known_obj(apt_tex_signs_lit));
    find_layer(tile, apt_layer_signs, std::move(s), layers, flags);
  }
  {
    auto s = std::make_unique<REN_graphstate_terrain>();
    s->set_for_snow(tman.get_known_obj(apt_tex_snow));
    find_layer(tile, apt_layer_snow, std::move(s), layers, flags, show_for_snow);
  }

  std::set<std::uint64_t> keys;
  for (const REN_pavement_t& p : airport.pavements)
    if (p.tile != 0) keys.insert(layer_key(p.tile, layer_for(apt_layer_pavement, p.tile, p.layer), p.ground_surface));
  for (const REN_runway_t& r : airport.runways)
    for (const REN_runway_tile_t& t : r.tiles)
      if (t.tile != 0)
        keys.insert(layer_key(t.tile, layer_for(apt_layer_runway, t.tile, r.layer), r.ground_surface));
  for (const REN_curved_pavement_t& c : airport.curved_pavements) {
    if (c.def_index < 0 || c.def_index >= pavement_def_count) continue;
    const REN_pavement_def& d = gPavementDefs[c.def_index];
    if (d.base_slot != 0)
      keys.insert(layer_key(d.base_slot, layer_for(apt_layer_pavement, d.base_slot, c.layer), d.surface));
  }
  for (const REN_bezier_placement& line : airport.lines) {
    if (line.def_index < 0 || line.def_index >= airport_line_slots) continue;
    const REN_line_paint_def& paint = kLineModels[line.def_index];
    if (paint.shader.base_tex == nullptr) continue;
    // Each entry of s_center gets its own layer number, so the parts of one line are separate
    // layers. Surface 0 leaves them without a decal shader.
    for (std::size_t j = 0; j < paint.s_center.size(); ++j)
      keys.insert(layer_key(paint.shader.base_tex->slot, apt_layer_lines + static_cast<int>(j), 0));
  }
  for (const std::uint64_t k : keys) {
    const int slot = static_cast<int>(k & 0xFFFFFFFFu);
    const std::uint32_t high = static_cast<std::uint32_t>(k >> 32);
    // Undoes layer_key: for 131075 the number is 2 and the surface 3.
    const int number = static_cast<int>(high >> 16), surface = static_cast<int>(high & 0xFFFF);
    auto s = std::make_unique<REN_graphstate_terrain>();
    s->set_for_draped_pavement(tman.get_known_obj(slot), takes_skids(slot) ? tman.get_known_obj(apt_tex_skids) : nullptr,
                               nullptr, nullptr, shader_for_surface(surface));
    find_layer(tile, number, std::move(s), layers, flags);
  }
}

namespace {

float earth_standard_temp(double h)
{
  // Temperature in Celsius for a height in metres, in straight pieces that meet at their limits:
  // both sides give about -56.5 at 11019. A changed limit or slope needs its neighbour changed
  // too, or the snow would jump there.
  if (h < 11019) return static_cast<float>(15.000006 - 0.006488792 * h);
  if (h < 25100) return -56.499992f;
  if (h < 47350) return static_cast<float>(-56.499992 + 0.0024269663 * (h - 25100));
  if (h < 53445) return -2.4999938f;
  if (h < 80772) return static_cast<float>(-2.4999938 - 0.003293446 * (h - 53445));
  return -92.49999f;
}

float mars_standard_temp(double h)
{
  if (h < 5000) return -60.149994f;
  if (h < 40000) return static_cast<float>(-60.149994 - 0.0020285714 * (h - 5000));
  return -131.15f;
}

}  // namespace

int show_for_snow(rendering_pass)
{
  float temp;
  // Shifts the standard curve by how far sea level differs from the standard 15 degrees. With 5
  // degrees at sea level and the camera at 2000 m, that is -10 + 2.02 = -7.98, cold enough for
  // snow if cam_wxr_rats[1] is also above 0. Planets other than 0 and 1 show none.
  if (geoid.planet == 0)
    temp = (zoom.sea_level_temp_c - 15.0f) + earth_standard_temp(zoom.cam_ele);
  else if (geoid.planet == 1)
    temp = zoom.sea_level_temp_c + 60.0f + mars_standard_temp(zoom.cam_ele);
  else
    return 0;
  return temp < 0.0f && zoom.cam_wxr_rats[1] > 0.0f ? 1 : 0;
}
