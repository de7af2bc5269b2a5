#pragma once
// Old attachment records and old fixed lights into current attachments and
// lights.
#include <vector>

#include "veh/veh_att.h"
#include "veh/veh_gear.h"
#include "veh/veh_v9/veh_v9_class.h"

class veh_class;

// Fills att from the old attachment record: its object file, its six
// reference values (the current ones the same), and, for an attach index
// that names a gear, the wheel-fairing part of that gear with positions
// relative to the converted gear.
void convert_one_attachment(veh_att_class& att, const veh_att_class_v9& old, const std::vector<veh_gear_class>& gear);

// Replaces the design's lights by the up to six fixed lights the old
// whole-aircraft block marks as present.
void v9_convert_lights(veh_class& v, const veh_class_v9& old);
