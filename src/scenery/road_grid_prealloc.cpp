// Building a tile's road network in one go: the reader counts chains per
// cell and the highest node number first, so each cell's chains come from
// one block and junctions are found by number in one table.
#include <algorithm>
#include <cmath>

#include "scenery/road_network.h"

namespace {

int cell_index(int ix, int iz) { return road_cells_per_side * ix + iz; }

// The cell along one axis of a position over [lo, hi], truncated; outside
// and not-a-number positions fall into the border cells.
int cell_along(float v, float lo, float hi)
{
  const float f = (v - lo) / (hi - lo) * static_cast<float>(road_cells_per_side);
  if (!(f > 0.0f)) return 0;
  return f >= static_cast<float>(road_cells_per_side - 1) ? road_cells_per_side - 1 : static_cast<int>(f);
}

// A level number from a point's y; what no int holds is ground level.
int level_of(float y) { return std::fabs(y) < 1.0e6f ? static_cast<int>(y) : 0; }

}  // namespace

road_chain* road_grid::add_chain(int cell, std::unique_ptr<road_chain> chain)
{
  road_chain* c = chain.get();
  added_.push_back(std::move(chain));
  road_chain** link = &cells_[cell];
  while (*link != nullptr) link = &(*link)->next;
  *link = c;
  c->next = nullptr;
  c->cell = static_cast<std::uint8_t>((cell % road_cells_per_side) * road_cells_per_side + cell / road_cells_per_side);
  // A road of its own: a dead end at either end, filed in the same cell.
  if (c->pts.size() >= 6) {
    for (const bool at_end : {false, true}) {
      road_junction* j = new_junction();
      const float* p = at_end ? &c->pts[c->pts.size() - 3] : c->pts.data();
      std::copy(p, p + 3, j->pt);
      j->rule = -1;
      j->cell = c->cell;
      j->legs.emplace_back(c, at_end);
      (at_end ? c->end_junction : c->start_junction) = j;
      j->next = junction_cells_[cell];
      junction_cells_[cell] = j;
    }
  }
  return c;
}

void road_grid::clear()
{
  std::fill(std::begin(cells_), std::end(cells_), nullptr);
  std::fill(std::begin(junction_cells_), std::end(junction_cells_), nullptr);
  node_index_.clear();
  junctions_.clear();
  loose_chains_.clear();
  chain_blocks_.clear();
  added_.clear();
  std::fill(std::begin(cell_block_), std::end(cell_block_), nullptr);
  std::fill(std::begin(cell_block_size_), std::end(cell_block_size_), 0);
  pending_junctions_ = nullptr;
  pending_chains_.clear();
  free_junctions_.clear();
  free_chains_.clear();
}

void road_grid::Preallocate(int max_node, const int counts[road_cells_per_side][road_cells_per_side])
{
  // Junctions are made when a chain first reaches them: a file may leave
  // most numbers unused, and a hostile one name billions.
  node_index_.assign(static_cast<std::size_t>(std::max(max_node, 0)) + 1, nullptr);
  for (int ix = 0; ix < road_cells_per_side; ++ix)
    for (int iz = 0; iz < road_cells_per_side; ++iz) {
      const int n = std::max(counts[ix][iz], 0);
      const int k = cell_index(ix, iz);
      cell_block_size_[k] = n;
      cell_block_[k] = nullptr;
      cells_[k] = nullptr;
      junction_cells_[k] = nullptr;
      if (n == 0) continue;
      chain_blocks_.push_back(std::make_unique<road_chain[]>(static_cast<std::size_t>(n)));
      cell_block_[k] = chain_blocks_.back().get();
    }
}

int road_grid::preallocated(int ix, int iz) const
{
  if (ix < 0 || ix >= road_cells_per_side || iz < 0 || iz >= road_cells_per_side) return 0;
  return cell_block_size_[cell_index(ix, iz)];
}

road_chain* road_grid::AddSimpleSegmentDirect(int ix, int iz, int index, int type, int node_a, int node_b,
                                              const float pt_a[3], const float pt_b[3])
{
  if (index < 0 || index >= preallocated(ix, iz)) return nullptr;
  const auto nodes = static_cast<int>(node_index_.size());
  if (node_a < 1 || node_a >= nodes || node_b < 1 || node_b >= nodes) return nullptr;
  const int k = cell_index(ix, iz);
  road_chain* chain = cell_block_[k] + index;
  auto junction = [this](int id, const float p[3]) {
    road_junction*& j = node_index_[static_cast<std::size_t>(id)];
    if (j == nullptr) j = new_junction();
    if (j->legs.empty()) std::copy(p, p + 3, j->pt);
    return j;
  };
  road_junction* a = junction(node_a, pt_a);
  road_junction* b = junction(node_b, pt_b);
  chain->type = static_cast<std::uint16_t>(type);
  chain->start_junction = a;
  chain->end_junction = b;
  a->legs.emplace_back(chain, false);
  b->legs.emplace_back(chain, true);
  chain->next = cells_[k];
  cells_[k] = chain;
  chain->cell = static_cast<std::uint8_t>(iz * road_cells_per_side + ix);
  // The level rides in the y of each end, truncated toward zero.
  chain->start_level = level_of(pt_a[1]);
  chain->end_level = level_of(pt_b[1]);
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
    const int ix = cell_along(j->pt[0], x_lo, x_hi), iz = cell_along(j->pt[2], z_lo, z_hi);
    const int k = cell_index(ix, iz);
    j->rule = -1;
    j->cell = static_cast<std::uint8_t>(iz * road_cells_per_side + ix);
    j->next = junction_cells_[k];
    junction_cells_[k] = j;
  }
  node_index_.clear();
  node_index_.shrink_to_fit();
}
