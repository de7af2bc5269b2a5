#pragma once
// The display lists' statistics counters and their one tunable.
#include "utl/stats.h"

extern UTL_stat num_xdl_draw;
extern UTL_stat num_xdl_vert;
extern UTL_stat num_xdl_inst;
extern UTL_stat num_xdl;
extern UTL_stat num_xdl_group;
extern UTL_stat num_xdl_group_map;
extern UTL_stat num_vram_xdl_geo_bytes;
extern UTL_stat num_agp_xdl_geo_bytes;
extern UTL_stat num_sys_xdl_geo_bytes;
extern UTL_stat num_vram_xdl_idx_bytes;
extern UTL_stat num_agp_xdl_idx_bytes;
extern UTL_stat num_sys_xdl_idx_bytes;
// Above 0: streaming groups get static buffer objects too.
extern UTL_stat vb_in_vram;

// Adds to a counter that building threads share.
void xdl_stat_add(UTL_stat& counter, float amount);
