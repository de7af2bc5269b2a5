#pragma once
// Object string, line paint, draped polygon and autogen block and string
// placements made while a tile is read: the operations the polygon
// callbacks call for these kinds.
#include "dsf/dsf_tile_cells.h"

struct DSF_LoadState;

// Object strings, line paint and draped polygons (by the polygon's kind).
void DSF_bezier_make(DSF_LoadState& s, dsf_cell cell);
void DSF_bezier_take(DSF_LoadState& s, const double* point);
void DSF_bezier_ring(DSF_LoadState& s);

// Autogen blocks and strings (by the polygon's kind).
void DSF_ag_make(DSF_LoadState& s, dsf_cell cell);
void DSF_ag_take(DSF_LoadState& s, const double* point);
void DSF_ag_ring_end(DSF_LoadState& s);
