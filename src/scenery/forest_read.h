#pragma once
// Forest definition files (".for", type word "FOREST", version 800): the
// reader that fills a tile's forest record, the writer, and the one
// instanced tree shape all forests share.
#include <string>

#include "scenery/forest_ag_defs.h"

#include "utl/stats.h"

class REN_resource_mgr;

// Tunables read at every forest read: nonzero "forest/use_instance" gives
// each forest the shared instanced shape of "forest/instance_quads"
// crossed quads.
extern UTL_stat forest_use_instance;
extern UTL_stat forest_instance_quads;

// False when the header is rejected (missing file, wrong version or type
// word). Lines with bad operands are logged and dropped. mgr receives the
// texture sheet; it must be set when the file names one.
bool io_read_forest(const std::string& path, forest_info_struct& info, REN_resource_mgr* mgr);
bool io_write_forest(const std::string& path, const forest_info_struct& info);
// The file-name part of path (a single trailing separator stays with it).
void get_file_with_path(std::string& out, const std::string& path);

// Forest noise: four octaves of value noise over randrat, seeded.
float forest_noise(const forest_noise_params& p, int seed, float x, float z);
