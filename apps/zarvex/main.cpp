#include "shell/finishup.h"
#include "shell/macibm_init.h"
#include "world/world_init.h"

int main(int argc, char** argv)
{
  MACIBM_init(argc, argv);
  init_world_rendering();
  MACIBM_finishup(1);
  return 0;
}
