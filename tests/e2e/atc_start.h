#pragma once
// The start both ATC runs make: the test plug-in installed, the noon sun at
// the default airport's gate, a fresh log watched, and the simulator on its
// script, its standard output kept to read what ATC printed.
#include <X11/Xlib.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "e2e/installed_plugin.h"
#include "e2e/log_watch.h"
#include "e2e/program_runner.h"
#include "e2e/program_window.h"
#include "support/temp_dir.h"

class atc_start {
 public:
  atc_start(Display* display, const char* script, std::vector<std::string> args)
      : said(dir_.path().string() + "/said.txt"), log(fresh_log()), before_(top_level_windows(display)),
        zarvex_("Zarvex", with_script(std::move(args), dir_.write("atc.txt", script).string()), said),
        window(wait_for_program_window(display, before_))
  {
  }

  bool poll_exit(int& status) { return zarvex_.poll_exit(status); }

 private:
  static std::string fresh_log()
  {
    std::filesystem::remove(install_dir + "Log.txt");
    return install_dir + "Log.txt";
  }
  static std::vector<std::string> with_script(std::vector<std::string> args, const std::string& script)
  {
    args.push_back("--qa_script=" + script);
    return args;
  }

  const temp_dir dir_;
  const installed_plugin plugin_;
  const saved_sim_prefs prefs_;
  const noon_start noon_;

 public:
  const std::string said;  // the program's standard output
  const log_watch log;

 private:
  const std::set<Window> before_;
  running_program zarvex_;

 public:
  const Window window;  // 0 when none came up
};
