#include "shell/finishup.h"

#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"

void MACIBM_finishup(int save)
{
  if (save) THREAD_shutdown();

  // Log.txt is closed last, after every other subsystem had its say.
  std::lock_guard<std::mutex> lock(g_log_stream_lock);
  if (dat.is_open()) dat.close();
  if (cyc.is_open()) cyc.close();
  if (xer.is_open()) xer.close();
}
