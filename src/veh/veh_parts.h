#pragma once
// Every part record type of a design, for code that handles the part lists.
#include "veh/veh_att.h"
#include "veh/veh_cgpt.h"
#include "veh/veh_door.h"
#include "veh/veh_engn.h"
#include "veh/veh_gear.h"
#include "veh/veh_lite.h"
#include "veh/veh_panl.h"
#include "veh/veh_part.h"
#include "veh/veh_part_enums.h"
#include "veh/veh_prop.h"
#include "veh/veh_slid.h"
#include "veh/veh_wing.h"
