#pragma once
// One object light as the light definitions describe it, held by value in
// an object's light list. params holds the position (0-2) then slots 0-8;
// extra slots 9-11 and extra4 slot 12; slot() names them by slot number.
#include <cstdint>

#include "plugins/zvpm_types.h"

class TEX_obj;

struct OBJ_lightinfo {
  static constexpr int slot_count = 13;

  int32_t kind = 0;  // 1 to 4 static unless animated; 3 and 6 spill; 7 custom
  float params[12] = {};  // position x, y, z first; the rest per definition
  float extra[3] = {};
  float extra4 = 0.0f;
  zvpm_dataref dref = nullptr;  // the plug-in manager's handle, none when unknown
  TEX_obj* tex[4] = {};

  float* xyz() { return params; }
  const float* xyz() const { return params; }
  // Slot i, 0 to 12.
  float& slot(int i) { return i < 9 ? params[3 + i] : i < 12 ? extra[i - 9] : extra4; }
  float slot(int i) const { return i < 9 ? params[3 + i] : i < 12 ? extra[i - 9] : extra4; }

  bool operator==(const OBJ_lightinfo& o) const;
};
