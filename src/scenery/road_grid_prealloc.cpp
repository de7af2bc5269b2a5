// Building a tile's road network in one go: the reader counts chains per
// cell and the highest junction identifier first, so each cell's chains
// come from one block and junctions are found by identifier in one table.
#include <algorithm>

#include "scenery/road_network.h"

namespace {

int cell_index(int col, int row) { return road_cells_per_side * col + row; }

// The cell along one axis of a position over [lo, hi]; outside and
// not-a-number positions fall into the border cells.
int cell_along(float v, float lo, float hi)
{
  const float f = (v - lo) / (hi - lo) * static_cast<float>(road_cells_per_side);
  if (!(f > 0.0f)) return 0;
  return f >= static_cast<float>(road_cells_per_side - 1) ? road_cells_per_side - 1 : static_cast<int>(f);
}

}  // namespace

void road_grid::Preallocate(int max_node, const int counts[road_cells_per_side][road_cells_per_side])
{
  // Junctions are made when a chain first reaches them: a file may leave
  // most identifiers unused.
  node_index_.assign(static_cast<std::size_t>(std::max(max_node, 0)) + 1, nullptr);
  for (int c = 0; c < road_cells_per_side; ++c)
    for (int r = 0; r < road_cells_per_side; ++r) {
      const int n = std::max(counts[c][r], 0);
      const int k = cell_index(c, r);
      cell_block_size_[k] = n;
      cell_block_[k] = nullptr;
      if (n == 0) continue;
      chain_blocks_.push_back(std::make_unique<road_chain[]>(static_cast<std::size_t>(n)));
      cell_block_[k] = chain_blocks_.back().get();
    }
}

int road_grid::preallocated(int col, int row) const
{
  if (col < 0 || col >= road_cells_per_side || row < 0 || row >= road_cells_per_side) return 0;
  return cell_block_size_[cell_index(col, row)];
}

road_chain* road_grid::AddSimpleSegmentDirect(int col, int row, int index, int type, int start_node, int end_node,
                                              const float start_pt[3], const float end_pt[3])
{
  if (index < 0 || index >= preallocated(col, row)) return nullptr;
  const auto nodes = static_cast<int>(node_index_.size());
  if (start_node < 1 || start_node >= nodes || end_node < 1 || end_node >= nodes) return nullptr;
  const int k = cell_index(col, row);
  road_chain* chain = cell_block_[k] + index;
  auto junction = [this](int id, const float p[3]) {
    road_junction*& j = node_index_[static_cast<std::size_t>(id)];
    if (j == nullptr) {
      j = &junctions_.emplace_back();
      std::copy(p, p + 3, j->pos);
    }
    return j;
  };
  road_junction* a = junction(start_node, start_pt);
  road_junction* b = junction(end_node, end_pt);
  chain->road_type = static_cast<std::uint16_t>(type);
  chain->start_node = a;
  chain->end_node = b;
  a->chains_out.push_back(chain);
  b->chains_in.push_back(chain);
  chain->next = cells_[k];
  cells_[k] = chain;
  return chain;
}

void road_grid::AddShapePointVectorAndClear(road_chain* chain, std::vector<float>& pts)
{
  if (chain != nullptr) chain->pts.swap(pts);
}

void road_grid::ProcessChainsPreallocated(float x_lo, float x_hi, float z_lo, float z_hi)
{
  for (road_junction* j : node_index_) {
    if (j == nullptr) continue;
    const int k = cell_index(cell_along(j->pos[0], x_lo, x_hi), cell_along(j->pos[2], z_lo, z_hi));
    j->next = junction_cells_[k];
    junction_cells_[k] = j;
  }
  node_index_.clear();
  node_index_.shrink_to_fit();
}
