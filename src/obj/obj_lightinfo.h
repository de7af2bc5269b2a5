#pragma once
// One object light as the light definitions describe it, held by value in
// an object's light list.
#include <cstdint>

#include "plugins/zvpm_types.h"

class TEX_obj;

struct OBJ_lightinfo {
  int32_t kind = 0;  // 1 to 4 static unless animated; 3 and 6 spill; 7 custom
  float params[12] = {};  // position x, y, z first; the rest per definition
  float extra[3] = {};
  float extra4 = 0.0f;
  zvpm_dataref dref = nullptr;  // the plug-in manager's handle, none when unknown
  TEX_obj* tex[4] = {};

  bool operator==(const OBJ_lightinfo& o) const;
};
