// The queries on a finished road definition: which real type a number
// stands for, what it carries, and its map colour. They allocate nothing.
#include <algorithm>

#include "scenery/road_network.h"

namespace {

const RoadDef_t::RoadType* real_of(const std::map<int, RoadDef_t::RoadType>& real, int type)
{
  const auto found = real.find(type);
  return found != real.end() ? &found->second : nullptr;
}

}  // namespace

const RoadDef_t::RoadType* RoadDef_t::get_real_type_for(int type, int choice) const
{
  if (const RoadType* r = real_of(road_types, type)) return r;
  const auto v = virtual_types.find(type);
  if (v == virtual_types.end()) return nullptr;
  // A choice beyond the table names no type, as a missing real type.
  const auto& table = v->second.real_types;
  if (choice < 0 || static_cast<std::size_t>(choice) >= table.size()) return nullptr;
  return real_of(road_types, table[static_cast<std::size_t>(choice)]);
}

const RoadDef_t::RoadType* RoadDef_t::get_a_type_for(int type) const
{
  const auto v = virtual_types.find(type);
  if (v != virtual_types.end()) {
    if (v->second.real_types.empty()) return nullptr;
    type = v->second.real_types.back();
  }
  return real_of(road_types, type);
}

bool RoadDef_t::rt_has_obj_of_type(int type, ObjMode_t mode) const
{
  const RoadType* r = real_of(road_types, type);
  if (!r) return false;
  return std::any_of(r->objects.begin(), r->objects.end(), [mode](const auto& o) { return o.mode == mode; });
}

bool RoadDef_t::is_road_powerline(int type) const
{
  const RoadType* r = get_a_type_for(type);
  return r && !r->wires.empty() && r->segments.empty();
}

const float* RoadDef_t::get_road_color(int type) const
{
  const RoadType* r = get_a_type_for(type);
  return r ? r->color : nullptr;
}

void RoadDef_t::Clear()
{
  road_types.clear();
  shaders.clear();
  shader_offsets.clear();
  shader_extra.clear();
  shader_variants.clear();
}
