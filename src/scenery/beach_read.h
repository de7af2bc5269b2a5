#pragma once
// Beach definition files (".bch", type word "BEACH", version 800): one
// texture cut into regular tiles and cap tiles per beach kind.
#include <string>

#include "scenery/facade_beach_defs.h"

class REN_resource_mgr;

// Adds what the file holds to def. False only when the file cannot be
// read or its header is refused; lines that cannot be used are logged and
// skipped.
bool LoadBeachDef(int lon, int lat, const std::string& path, BeachDef_t& def, REN_resource_mgr* mgr);
