#include "obj/obj_cockpit_click.h"

bool obj_cockpit_click(const obj_ref&, float, float, float, float, float, float, float, float, float*, float*,
                       int*, int*)
{
  return false;
}
