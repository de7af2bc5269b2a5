#include "scenery/ren_inflatable.h"

#include <utility>

#include "tiles/ren_degree.h"

REN_inflatablegroup::REN_inflatablegroup(std::string name, int grid, float radius, int flag, REN_degree* tile,
                                         int extra)
    : name(std::move(name)), grid(grid), radius(radius), flag(flag), extra(extra), tile(tile)
{
  jobs.resize(static_cast<std::size_t>(grid) * static_cast<std::size_t>(grid));
}

void REN_inflatablegroup::add_layer(REN_layer* layer, int layer_flag)
{
  layers.push_back(layer);
  layer_flags.push_back(layer_flag);
}

int REN_inflatablegroup::add_inflatable(int col, int row, REN_inflatable* job)
{
  std::unique_ptr<REN_inflatable> owned(job);
  if (col < 0 || row < 0 || col >= grid || row >= grid) return -1;
  const int slot = col + grid * row;
  jobs[static_cast<std::size_t>(slot)] = std::move(owned);
  return slot;
}

void REN_inflatablegroup::queue_for_location(float x, float z, int call_flag, REN_degree* t)
{
  const float xmin = t->extent[0], xmax = t->extent[1], zmin = t->extent[4], zmax = t->extent[5];
  const float r2 = radius * radius;
  const bool drop_all = call_flag != 0 && flag == 0;
  for (int row = 0; row < grid; ++row)
    for (int col = 0; col < grid; ++col) {
      REN_inflatable* j = job(col, row);
      if (j == nullptr) continue;
      const float cx = xmin + (static_cast<float>(col) + 0.5f) * (xmax - xmin) / static_cast<float>(grid);
      const float cz = zmin + (static_cast<float>(row) + 0.5f) * (zmax - zmin) / static_cast<float>(grid);
      const float dx = cx - x, dz = cz - z;
      // A border cell waits for its neighbour so the two tiles' edges build together.
      const bool edge_missing = (col == 0 && t->neighbors[0] == nullptr) || (row == 0 && t->neighbors[2] == nullptr) ||
                                (col == grid - 1 && t->neighbors[4] == nullptr) ||
                                (row == grid - 1 && t->neighbors[6] == nullptr);
      const bool wanted = !drop_all && !edge_missing && dx * dx + dz * dz < r2;
      if (wanted && !j->inflated) j->inflate();
      if (!wanted && j->inflated) j->deflate();
    }
}

void REN_inflatablegroup::yank_group()
{
  for (auto& j : jobs)
    if (j) j->yank();
}

int REN_inflatablegroup::inflated_count() const
{
  int n = 0;
  for (const auto& j : jobs) n += j && j->inflated ? 1 : 0;
  return n;
}
