/*
 * Builds and hands over the rows through which plug-ins reach simulator values by name. Entries of
 * the custom tables are first turned into rows in memory, each tying a name to a shared dispatcher
 * and a selector; the generated records then go to the manager as they stand, and the object
 * library adds its own last.
 */
#include "plugins/zvdatarefs.h"

#include "obj/obj_datarefs.h"
#include <vector>

#include "plugins/zvdatarefs_custom.h"

void ZVDataRefs_InitStaticData() { obj_reset_current_airplane(); }

namespace {

// Every custom row is offered for writing: the dispatchers' write cases
// alone decide what a write does. The selector is both reference constants.
std::vector<zvpm_function_item> custom_rows()
{
  std::vector<zvpm_function_item> rows;
  auto add = [&rows](const char* name, int selector, int type) {
    zvpm_function_item r{};
    r.name = name;
    r.type = type;
    r.writable = 1;
    r.read_ref = r.write_ref = dr_refcon(selector);
    // The type is a set of bits, and each bit set fills in its own pair of accessors. Pairs
    // without a bit stay null from the zero initialisation above.
    if (type & zvpm_type_int) r.get_int = ZVGetIntDataCustom, r.set_int = ZVSetIntDataCustom;
    if (type & zvpm_type_float) r.get_float = ZVGetFloatDataCustom, r.set_float = ZVSetFloatDataCustom;
    if (type & zvpm_type_double) r.get_double = ZVGetDoubleDataCustom, r.set_double = ZVSetDoubleDataCustom;
    if (type & zvpm_type_float_array)
      r.get_float_array = ZVGetFloatArrayDataCustom, r.set_float_array = ZVSetFloatArrayDataCustom;
    if (type & zvpm_type_int_array)
      r.get_int_array = ZVGetIntArrayDataCustom, r.set_int_array = ZVSetIntArrayDataCustom;
    if (type & zvpm_type_data) r.get_bytes = ZVGetByteArrayDataCustom, r.set_bytes = ZVSetByteArrayDataCustom;
    rows.push_back(r);
  };
  // Each table ends with an entry whose name is null; without it the loop would run past the
  // table.
  for (const CustomItem* i = gCustomIntItems; i->name; ++i) add(i->name, i->selector, zvpm_type_int);
  for (const CustomItem* i = gCustomFloatItems; i->name; ++i) add(i->name, i->selector, zvpm_type_float);
  // Two bits at once give the row both the float and the double accessors under one selector.
  for (const CustomItem* i = gCustomDoubleItems; i->name; ++i)
    add(i->name, i->selector, zvpm_type_float | zvpm_type_double);
  for (const CustomArrayItem* i = gCustomFloatArrayItems; i->name; ++i)
    add(i->name, i->selector, zvpm_type_float_array);
  for (const CustomArrayItem* i = gCustomIntArrayItems; i->name; ++i) add(i->name, i->selector, zvpm_type_int_array);
  for (const CustomArrayItem* i = gCustomByteArrayItems; i->name; ++i) add(i->name, i->selector, zvpm_type_data);
  return rows;
}

}  // namespace

int ZVDataRefs_Register()
{
  const std::vector<zvpm_function_item> custom = custom_rows();
  int taken = ZVP_register_function_items(custom.data(), static_cast<int>(custom.size()));
  // The closing null-name record stops the count and is not registered itself.
  int count = 0;
  while (gFunctionItems[count].name) ++count;
  taken += ZVP_register_function_items(gFunctionItems, count);
  // The object animation and light values, served by the object library.
  return taken + OBJ_register_datarefs();
}
