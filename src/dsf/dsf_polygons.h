#pragma once
// Polygon callbacks of the tile reader: each polygon of the build pass is
// thinned (facades and autogen), given one variant of its definition, and
// filed by kind into the tile's placement lists; per-point exclusion may
// drop it again. ref is the DSF_LoadState.
#include "dsf/dsf_tile_cells.h"

struct DSF_LoadState;

void DSF_BeginPolygon(unsigned int def, unsigned short param, int depth, void* ref);
void DSF_BeginPolygonWinding(void* ref);
void DSF_AddPolygonPoint(double* point, void* ref);
void DSF_EndPolygonWinding(void* ref);
void DSF_EndPolygon(void* ref);

// What a kind of polygon does with the callbacks; an operation left null
// does nothing. make runs at the polygon's first point with that point's
// cell of a grid cells on a side (cells 0: the kind has no cells).
struct dsf_poly_kind_ops {
  int cells;
  bool thinned;  // by the object density
  void (*make)(DSF_LoadState& s, dsf_cell cell);
  void (*take)(DSF_LoadState& s, const double* point);
  void (*ring)(DSF_LoadState& s);
  void (*ring_end)(DSF_LoadState& s);
  void (*finish)(DSF_LoadState& s);
};

// The operations of a kind (dsf_def_kind); null for a kind that places
// nothing.
const dsf_poly_kind_ops* DSF_poly_kind(int kind);
