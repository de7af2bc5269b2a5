#pragma once
// Every fixed-size stored field of a design, in one block, so that a clear
// can set the whole of it to zero at once.
#include "veh/veh_fields_aircraft.h"
#include "veh/veh_fields_controls.h"
#include "veh/veh_fields_equipment.h"

struct veh_plain_block : veh_fields_aircraft, veh_fields_controls, veh_fields_equipment {};
