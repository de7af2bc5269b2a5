// The road build job's step: one network, one cell, one draw layer.
#include "scenery/ren_inflatable_jobs.h"
#include "scenery/road_network.h"
#include "tiles/ren_degree.h"

// Hands one cell of one road network to its grid's ExtrudeArea, naming the layer by index, not by
// pointer; a null tile, a network index outside either table or an empty grid slot makes the step
// do nothing.
void REN_inflatable_roads::do_inflate_step(REN_degree* tile, int, int, REN_layer*, int layer_index, int,
                                           REN_extrude_patch* patch_sink, REN_extrude_object* object_sink, UTL_geoid*,
                                           int probe_slot)
{
  if (tile == nullptr || network < 0) return;
  const auto i = static_cast<std::size_t>(network);
  if (i >= tile->road_defs.size() || i >= tile->road_grids.size() || tile->road_grids[i] == nullptr) return;
  tile->road_grids[i]->ExtrudeArea(layer_index, tile->road_defs[i], col, row, patch_sink, object_sink, tile,
                                   probe_slot);
}
