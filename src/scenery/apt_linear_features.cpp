/*
 * Cuts a chain of layout nodes into placements, one per run of nodes that count as carrying a
 * given bit. A first pass finds where the points of each node start, since a node with a handle
 * takes four values and others two. A second pass opens a placement at a node that is on and
 * closes it at the next one that is off, or at the end of the ring.
 */
#include "scenery/apt_linear_features.h"

#include "apt/apt_layout.h"

namespace {

struct node_ref {
  std::size_t k = 0;  // read position in pts
  std::int32_t flags = 0;
};

}  // namespace

void process_linear_feature(int bit, int type, const vec_new_taxi_struct* chain,
                            std::vector<REN_bezier_placement>* out, int is_bezier, int is_line)
{
  if (chain == nullptr || out == nullptr) return;
  const std::vector<double>& pts = chain->pts;
  const std::vector<std::int32_t>& flags = chain->node_flags;
  const std::int32_t mask = std::int32_t{1} << bit;
  // Line types run past the end of the spacing table, so it is read for lights alone.
  const float spacing = is_line ? 0.0f : static_cast<float>(kLightSpacing[type]);

  // Read positions of every node whose points are all there.
  std::vector<node_ref> nodes;
  nodes.reserve(flags.size());
  for (std::size_t i = 0, k = 0; i < flags.size(); ++i) {
    const std::size_t need = (flags[i] & node_bezier) ? 4 : 2;
    if (k + need > pts.size()) break;
    nodes.push_back({k, flags[i]});
    k += need;
  }

  REN_bezier_placement* open = nullptr;
  bool have_first = false;
  node_ref first;
  bool whole_ring = true;

  auto append = [&](const node_ref& n) {
    std::vector<double>& w = open->rings.back();
    // The layout stores latitude first, while placements take longitude first.
    const double lat = pts[n.k], lon = pts[n.k + 1];
    w.push_back(lon);
    w.push_back(lat);
    if (is_bezier) {
      if (n.flags & node_bezier) {
        w.push_back(pts[n.k + 3]);
        w.push_back(pts[n.k + 2]);
      } else {
        w.push_back(lon);
        w.push_back(lat);
      }
    }
  };
  // Two nodes with handles do not count as one place, because the curve between them can still
  // form a loop.
  auto same_place = [&](const node_ref& a, const node_ref& b) {
    return pts[a.k] == pts[b.k] && pts[a.k + 1] == pts[b.k + 1] &&
           !((a.flags & node_bezier) && (b.flags & node_bezier));
  };

  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const node_ref& n = nodes[i];
    const std::int32_t f = n.flags;
    if (!have_first) {
      first = n;
      have_first = true;
    }
    bool on;
    if (f & mask)
      on = true;
    else if ((f & node_ends) && !(f & node_closes))
      on = false;
    else if (f & node_ends)
      on = same_place(n, first);
    else
      on = i + 1 < nodes.size() && same_place(n, nodes[i + 1]);

    if (on) {
      if (open == nullptr) {
        // Reached only while open is null, so the vector never grows under a live pointer.
        open = &out->emplace_back();
        open->def_index = type;
        open->curved = is_bezier;
        open->textured = 0;
        open->rings.emplace_back();
      }
      append(n);
    } else {
      // The bit stands for the stretch that leaves a node, so the first node without it still ends
      // the run.
      whole_ring = false;
      if (open != nullptr) {
        open->param = spacing;
        append(n);
        open = nullptr;
      }
    }
    if (f & node_ends) {
      if (open != nullptr) {
        if (is_line) {
          // The line builder closes a whole ring itself when param is 1; partial runs and light
          // strings need the first node repeated.
          open->param = whole_ring ? 1.0f : 0.0f;
          if (!whole_ring && (f & node_closes)) append(first);
        } else {
          open->param = spacing;
          if (f & node_closes) append(first);
        }
        open = nullptr;
      }
      have_first = false;
      whole_ring = true;
    }
  }
}
