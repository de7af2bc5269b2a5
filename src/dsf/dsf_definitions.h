#pragma once
// The definition tables of a binary tile: each name resolved to its files,
// loaded into the tile, and recorded by index in the load state for the
// commands that follow. Pass 0 only; a definition that cannot be found or
// read is a scenery error and leaves its index empty.

#include "dsf/dsf_def_kinds.h"

struct DSFRasterHeader_t;


// Layer numbers of terrain: base patches, overlay patches.
inline constexpr int dsf_base_layer_num = 5;
inline constexpr int dsf_overlay_layer_num = 6;
inline constexpr unsigned dsf_terrain_layer_key = 1;

// REN_layer::mesh_format words of terrain layers.
enum { dsf_fmt_surface = 0, dsf_fmt_vertex_size = 1, dsf_fmt_tex_pairs = 2, dsf_fmt_extras = 3 };

void DSF_AcceptTerrainDef(const char* name, void* ref);
void DSF_AcceptObjectDef(const char* name, void* ref);
void DSF_AcceptPolygonDef(const char* name, void* ref);
void DSF_AcceptNetworkDef(const char* name, void* ref);
void DSF_AcceptRasterDef(const char* name, void* ref);
void DSF_AddRasterdata(DSFRasterHeader_t* header, void* data, void* ref);

// The polygon kind of a file name by its extension (any letter case);
// dsf_kind_none when unknown.
int DSF_polygon_kind(const char* path);
