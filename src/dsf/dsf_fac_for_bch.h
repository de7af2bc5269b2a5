#pragma once
// Facade, forest and beach placements made while a tile is read: the
// operations the polygon callbacks call for these kinds.
#include "dsf/dsf_tile_cells.h"

struct DSF_LoadState;

void DSF_facade_make(DSF_LoadState& s, dsf_cell cell);
void DSF_facade_take(DSF_LoadState& s, const double* point);

void DSF_forest_make(DSF_LoadState& s, dsf_cell cell);
void DSF_forest_take(DSF_LoadState& s, const double* point);
void DSF_forest_ring(DSF_LoadState& s);

void DSF_beach_make(DSF_LoadState& s, dsf_cell cell);
void DSF_beach_take(DSF_LoadState& s, const double* point);
void DSF_beach_finish(DSF_LoadState& s);
