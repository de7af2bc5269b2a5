#pragma once
// Whether a taxi network names only runways of an airport's table entry as
// it stands, for tests of what a re-read of the airport table leaves.
#include <gtest/gtest.h>

#include <set>

#include "apt/apt_tables.h"
#include "atc/atc_network.h"

// Every runway the network's half-edges and active zones name is a record
// of apt; the network has runway half-edges.
inline void expect_network_refers_to(const ATCNetwork& net, const vec_apt_struct& apt)
{
  std::set<const vec_rwy_struct*> own;
  for (const vec_rwy_struct& r : apt.runways) own.insert(&r);
  int runway_edges = 0;
  for (const ATCNetwork_halfedge* e : net.GetEdges()) {
    if (e->flags & atc_edge_runway) {
      ++runway_edges;
      EXPECT_EQ(own.count(e->runway), 1u) << e->name;
    }
    for (const auto& [end, bits] : e->active_zones) EXPECT_EQ(own.count(end.first), 1u) << e->name;
  }
  EXPECT_GT(runway_edges, 0);
}
