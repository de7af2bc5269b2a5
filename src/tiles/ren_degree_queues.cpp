// The build-job groups of a finished tile, with the layers whose graphics
// state the tile's definitions already tell.
#include <memory>
#include <set>

#include "scenery/ren_inflatable_jobs.h"
#include "tex/tman.h"
#include "tiles/ren_degree.h"
#include "tiles/ren_queue_states.h"

namespace {

// Layer numbers of the kinds queued here.
constexpr int road_layer = 1950;
// The forest and autogen layers in ren_forest_queue.cpp use this number too, so changing it here
// alone moves the facades of this file away from them.
constexpr int facade_layer = 1960;
constexpr int beach_layer = 25;

// Cells a side and build radius (metres) of the groups.
constexpr int road_grid_side = 16;
constexpr float road_radius = 24000.0f;
constexpr int facade_grid = 8;
constexpr float facade_radius = 28000.0f;
constexpr int object_grid = 4;
constexpr float object_radius = 50000.0f;

// Layers collected by identity, so a layer shared by several definitions
// goes to its group once.
using layer_set = std::set<REN_layer*>;

// Each job gets the caller's extra arguments first and its cell last, so Job needs a constructor
// that ends in (c, r). The raw pointer goes straight to the group; nothing here keeps or deletes
// it.
template <class Job, class... Args>
void fill_cells(REN_inflatablegroup& g, Args... args)
{
  for (int c = 0; c < g.size; ++c)
    for (int r = 0; r < g.size; ++r) g.add_inflatable(c, r, new Job(args..., c, r));
}

// A set of pointers iterates in pointer order, so the layers enter the group in an order unrelated
// to that of the definitions.
void add_layers(REN_inflatablegroup& g, const layer_set& layers, int flag)
{
  for (REN_layer* l : layers) g.add_layer(l, flag);
}

// One layer per definition, found by find, stored at the definition's
// index; returns the distinct ones.
template <class Def, class Find>
layer_set layers_per_def(const std::vector<Def>& defs, std::vector<REN_layer*>& out, Find find)
{
  out.resize(defs.size(), nullptr);
  layer_set distinct;
  // The assignment yields the stored pointer, so one expression fills both the slot and the set.
  // Two definitions with the same layer fill two slots but leave one set entry.
  for (std::size_t j = 0; j < defs.size(); ++j) distinct.insert(out[j] = find(defs[j]));
  return distinct;
}

}  // namespace

// Makes one group per road definition that has road types. The order within a definition counts:
// chains are processed first, then layers are gathered, then each cell's car state is taken from
// the processed network while its job is added.
void REN_degree::queue_roads()
{
  // Grown before the loop and not inside it, so the reference taken to an element below stays
  // valid for the whole pass.
  if (car_networks.size() < road_defs.size()) car_networks.resize(road_defs.size());
  for (std::size_t i = 0; i < road_defs.size() && i < road_grids.size(); ++i) {
    const RoadDef_t& def = road_defs[i];
    REN_car_stuff& cars = car_networks[i];
    // A definition without road types gets no group and its chains are not processed. Its car
    // state is still put into the empty form, so no cursor or capacity from earlier use remains.
    if (def.road_types.empty()) {
      std::fill(std::begin(cars.cell_active), std::end(cars.cell_active), -1);
      std::fill(std::begin(cars.cell_capacity), std::end(cars.cell_capacity), 0);
      std::fill(std::begin(cars.cell_cursor), std::end(cars.cell_cursor), nullptr);
      cars.target = 0;
      cars.iter_col = cars.iter_row = 0;
      continue;
    }
    // Heights, drape choices and junction rules before any job reads the network.
    road_grids[i]->ProcessChainsDraped(def, &ytest_terrain, &debug);
    std::vector<REN_layer*> type_layers;
    TEX_obj* powerline_tex = tman.get_known_obj(road_wire_known_texture);
    // One draw layer per shader of the definition; the wire shader is
    // known by its texture.
    for (std::size_t j = 0; j < def.shaders.size(); ++j) {
      const REN_multi_shader& shader = def.shaders[j];
      // Shaders beyond the end of shader_offsets take offset 0: with three shaders and two
      // offsets, the third gets 0.
      const int offset = j < def.shader_offsets.size() ? def.shader_offsets[j] : 0;
      // The null test keeps a shader without a base texture from passing as the wire shader should
      // powerline_tex be null as well.
      std::unique_ptr<REN_graphstate> state = shader.base_tex != nullptr && shader.base_tex == powerline_tex
                                                  ? queue_state_powerlines(shader.base_tex)
                                                  : queue_state_multi_shader(shader, offset);
      int created = 0;
      type_layers.push_back(UTIL_find_build_layer(road_layer, 1, std::move(state), &created, false));
    }
    auto g = std::make_unique<REN_inflatablegroup>("roads", road_grid_side, road_radius, 1, this, 0);
    for (REN_layer* l : type_layers) g->add_layer(l, 1);
    const road_grid& net = *road_grids[i];
    for (int r = 0; r < road_grid_side; ++r)
      for (int c = 0; c < road_grid_side; ++c) {
        // Cells are numbered column by column: c = 2, r = 3 is twice road_cells_per_side plus 3.
        // The car arrays and net.first must share this numbering.
        const int k = road_cells_per_side * c + r;
        // Capacity and cursor both start from net.first(k), so this has to follow
        // ProcessChainsDraped.
        cars.cell_capacity[k] = road_cell_capacity(net.first(k), def);
        cars.cell_active[k] = -1;
        cars.cell_cursor[k] = net.first(k);
        g->add_inflatable(c, r, new REN_inflatable_roads(static_cast<int>(i), c, r));
      }
    cars.iter_col = cars.iter_row = 0;
    groups.push_back(std::move(g));
  }
}

// There is no test for an empty tile, so this group is queued on every call. Its single layer
// entry is null, as no layer is looked up here.
void REN_degree::queue_objects()
{
  auto g = std::make_unique<REN_inflatablegroup>("objects", object_grid, object_radius, 1, this, 0);
  g->add_layer(nullptr, 1);
  fill_cells<REN_inflatable_objects>(*g);
  groups.push_back(std::move(g));
}

// The wall and roof arrays run parallel to facade_defs, so index j names the same definition in
// all three.
void REN_degree::queue_facades()
{
  if (facade_defs.empty()) return;
  auto g = std::make_unique<REN_inflatablegroup>("facades", facade_grid, facade_radius, 1, this, 0);
  facade_wall_layers.resize(facade_defs.size(), nullptr);
  facade_roof_layers.resize(facade_defs.size(), nullptr);
  layer_set distinct;
  for (std::size_t j = 0; j < facade_defs.size(); ++j) {
    const REN_facade& f = *facade_defs[j];
    if (f.has_roof)
      facade_roof_layers[j] =
          UTIL_find_build_layer(facade_layer, 1, queue_state_std_shader(f.roof_shader, 0), nullptr, false);
    facade_wall_layers[j] =
        UTIL_find_build_layer(facade_layer, 1, queue_state_std_shader(f.wall_shader, 0), nullptr, false);
    // A facade without a roof points its roof slot at the wall layer, so a reader of the slot
    // needs no separate case. The set then receives the same pointer twice and keeps it once.
    if (facade_roof_layers[j] == nullptr) facade_roof_layers[j] = facade_wall_layers[j];
    distinct.insert(facade_wall_layers[j]);
    distinct.insert(facade_roof_layers[j]);
  }
  add_layers(*g, distinct, 1);
  fill_cells<REN_inflatable_facades>(*g);
  groups.push_back(std::move(g));
}

void REN_degree::queue_beaches()
{
  if (beach_defs.empty()) return;
  auto g = std::make_unique<REN_inflatablegroup>("beaches", object_grid, object_radius, 1, this, 0);
  // The layer number is fixed for all beaches, so only the graphics state built from the shader
  // can tell their layers apart.
  add_layers(*g, layers_per_def(beach_defs, beach_layers, [&](const BeachDef_t& d) {
               return UTIL_find_build_layer(beach_layer, 1, queue_state_multi_shader(d.shader, 2), nullptr, false);
             }),
             0);
  fill_cells<REN_inflatable_beaches>(*g);
  groups.push_back(std::move(g));
}

void REN_degree::queue_strings()
{
  if (string_defs.empty()) return;
  auto g = std::make_unique<REN_inflatablegroup>("strings", object_grid, object_radius, 1, this, 0);
  fill_cells<REN_inflatable_string>(*g);
  g->add_layer(nullptr, 1);
  groups.push_back(std::move(g));
}

// Layers are kept per definition and per s_center entry, so paint_layers[a][j] must be read with
// the same two indices. A definition with no s_center entries leaves an empty row.
void REN_degree::queue_paint()
{
  if (paint_defs.empty()) return;
  paint_layers.resize(paint_defs.size());
  auto g = std::make_unique<REN_inflatablegroup>("paint", object_grid, object_radius, 1, this, 0);
  layer_set distinct;
  for (std::size_t a = 0; a < paint_defs.size(); ++a) {
    const REN_line_paint_def& d = paint_defs[a];
    paint_layers[a].resize(d.s_center.size(), nullptr);
    for (std::size_t j = 0; j < d.s_center.size(); ++j) {
      // Each further s_center entry goes one layer number higher: a definition with layer 100 and
      // three entries uses 100, 101 and 102.
      paint_layers[a][j] = UTIL_find_build_layer(d.layer + static_cast<int>(j), 1,
                                                 queue_state_std_shader(d.shader, 2), nullptr, false);
      distinct.insert(paint_layers[a][j]);
    }
  }
  add_layers(*g, distinct, 0);
  fill_cells<REN_inflatable_paint>(*g);
  groups.push_back(std::move(g));
}

void REN_degree::queue_draped()
{
  if (draped_defs.empty()) return;
  auto g = std::make_unique<REN_inflatablegroup>("draped polys", object_grid, object_radius, 1, this, 0);
  // Unlike the beaches, each definition brings its own layer number.
  add_layers(*g, layers_per_def(draped_defs, draped_layers, [&](const REN_draped_poly_def& d) {
               return UTIL_find_build_layer(d.layer, 1, queue_state_multi_shader(d.shader, 2), nullptr, false);
             }),
             0);
  fill_cells<REN_inflatable_draped>(*g);
  groups.push_back(std::move(g));
}

void REN_degree::queue_airports()
{
  // The airport jobs make their own layers when they build.
  auto g = std::make_unique<REN_inflatablegroup>("airports", object_grid, object_radius, 1, this, 0);
  g->add_layer(nullptr, 0);
  // The tile pointer travels as the extra argument, so each job is built as (this, c, r).
  fill_cells<REN_inflatable_airports>(*g, this);
  groups.push_back(std::move(g));
}
