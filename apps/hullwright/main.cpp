#include "shell/event_proc.h"
#include "shell/finishup.h"
#include "shell/macibm_init.h"
#include "shell/shell_globals.h"

int main(int argc, char** argv)
{
  MACIBM_init(argc, argv);
  while (!app_done) MACIBM_event_proc();
  MACIBM_finishup(1);
  return 0;
}
