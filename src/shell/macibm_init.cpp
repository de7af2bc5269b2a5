#include "shell/macibm_init.h"

#include <unistd.h>

#include <iomanip>

#include "plugins/zvpm_loader.h"
#include "shell/app_path.h"
#include "shell/shell_globals.h"
#include "shell/thread_wrapper.h"
#include "utl/cmdline.h"
#include "utl/debug_log.h"
#include "utl/debug_support.h"
#include "utl/profiler.h"
#include "utl/remote_cmd.h"
#include "utl/stats.h"
#include "utl/xmap.h"

void MACIBM_init(int argc, char** argv)
{
  UTL_debug_init();
  zarvex_log_start();
  xmap_class::set_granularity(static_cast<int>(sysconf(_SC_PAGESIZE)));

  MACIBM_set_app_path(&app_path, 0);
  if (!app_path.empty()) {
    const std::string folder = app_path.substr(0, app_path.size() - 1);
    if (chdir(folder.c_str()) != 0) {
      // Relative paths then resolve against the folder we were started in.
    }
  }

  for (auto [stream, name] : {std::pair{&dat, "Data.txt"}, {&cyc, "Cycle Dump.txt"}, {&xer, "Log.txt"}}) {
    stream->open(name, std::ios::out | std::ios::trunc);
    *stream << std::fixed;
  }

  xer << "log.txt for " << version_string << "\n\n";
  xer << "\nVelmora folder:'" << app_path << "', case sensitive=1\n\n";
  xer.flush();

  cmdline.init_unix(argc, argv);
  THREAD_init();
  MACIBM_fill_tables();
  THREAD_make_workers();
  ZVPInitializePlugins(app_path.c_str());
  // Counters are published once the plug-in host could take them.
  UTL_stat::init_stats();
  UTL_remote_cmd::init_remote_cmds();
  UTL_profiler_init();
  cmdline.set_datarefs();
}
