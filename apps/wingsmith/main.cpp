#include "afl_settings.h"
#include "prefs/pref_class.h"
#include "prefs/stls.h"
#include "shell/event_proc.h"
#include "shell/finishup.h"
#include "shell/macibm_init.h"
#include "shell/shell_globals.h"

int main(int argc, char** argv)
{
  MACIBM_init(argc, argv);
  stls.afl_path = afl_untitled;
  reset_to_default();
  pref.IO_set(pref_main, 0);
  // A missing or refused file leaves the defaults; nothing is reported.
  load_foil(stls.afl_path);
  while (!app_done) MACIBM_event_proc();
  MACIBM_finishup(1);
  return 0;
}
