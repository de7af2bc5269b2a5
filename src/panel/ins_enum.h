#pragma once
// The instrument type table: the name of each instrument type; a panel
// record's type number is its index, -1 marks an empty record. The table
// and the named type constants are written at build time from the one
// authored list of types.
#include <array>
#include <string>
#include <string_view>

#include "panel/ins_types.h"

extern const std::array<const char*, ins_enum_count> ins_enum;

// The name of the type; empty outside 0 to ins_enum_count - 1.
std::string inst_enum_to_string(int type);

// The type whose name is exactly name (letter case counts), or -1.
int inst_enum_from_string(std::string_view name);

// The user-defined (generic) instruments, whose look the aircraft file
// describes: 795 to 804, 875, 876, 890, 893 and 895 to 897.
bool inst_is_generic(int type);

// Head-up display elements; the panel lights them as a head-up display.
bool inst_is_hud_element(int type);

// Types drawn live each frame and never painted into a panel bitmap.
bool inst_is_drawn_live(int type);
