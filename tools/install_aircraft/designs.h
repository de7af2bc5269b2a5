#pragma once
// The aircraft the install folder ships, each filled in code.
#include "veh/veh.h"

void fill_airliner(veh_class& v);
void fill_light_single(veh_class& v);
void fill_light_helicopter(veh_class& v);
