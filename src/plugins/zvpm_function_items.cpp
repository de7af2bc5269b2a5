/*
 * Publishes rows of accessors by unpacking each into one registration call.
 */
#include "plugins/zvpm_function_items.h"

#include "plugins/zvpm_bridge.h"

int ZVP_register_function_items(const zvpm_function_item* first, int count)
{
  int taken = 0;
  for (const zvpm_function_item* r = first; r != first + count; ++r)
    if (zvpmRegisterDataAccessor(r->name, r->type, r->writable, r->get_int, r->set_int, r->get_float, r->set_float,
                                 r->get_double, r->set_double, r->get_int_array, r->set_int_array,
                                 r->get_float_array, r->set_float_array, r->get_bytes, r->set_bytes, r->read_ref,
                                 r->write_ref))
      ++taken;
  return taken;
}
