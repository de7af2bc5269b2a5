#include "shell/finishup.h"
#include "shell/macibm_init.h"

int main(int argc, char** argv)
{
  MACIBM_init(argc, argv);
  MACIBM_finishup(1);
  return 0;
}
