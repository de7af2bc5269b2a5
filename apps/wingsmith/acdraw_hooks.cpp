/*
 * Gives the shared aircraft drawing code plain stand-still answers: nothing is hidden, recoloured
 * or overlaid, and lengths stay in metres.
 */
#include "acdraw/acdraw_hooks.h"

#include "obj/obj_write_v8.h"

std::unique_ptr<OBJ_create> APP_acf_builder(const veh_class&)
{
  return std::make_unique<OBJ_create>(nullptr, nullptr, nullptr, 1.0f);
}

void APP_acf_overlay(veh_class&, int) {}

bool APP_att_obj_hidden(int) { return false; }

void APP_part_colour(const veh_class&, int, int) {}

float APP_acf_units_per_metre() { return 1.0f; }
