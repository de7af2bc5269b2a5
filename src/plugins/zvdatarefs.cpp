#include "plugins/zvdatarefs.h"

#include "obj/obj_datarefs.h"

void ZVDataRefs_InitStaticData() { obj_reset_current_airplane(); }

int ZVDataRefs_Register()
{
  int count = 0;
  while (gFunctionItems[count].name) ++count;
  return ZVP_register_function_items(gFunctionItems, count);
}
