// The install's navaids, fixes, airways and default airports loaded around
// Seattle, for the tests that build routes over them.
#pragma once

#include <gtest/gtest.h>

#include "apt/apt_tables.h"
#include "files/airway_file.h"
#include "files/fix_file.h"
#include "files/nav_file_io.h"
#include "files/navaid_file.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "support/default_airports.h"

inline void load_install_nav_data()
{
  app_path = repo_install().string() + "/";
  geoid.planet = 0;
  ASSERT_EQ(IO_nav(nav_io_read), 1);
  ASSERT_EQ(IO_fix(nav_io_read), 1);
  ASSERT_EQ(IO_awy(0), 1);
  ASSERT_TRUE(load_default_airports());
  set_earth_frame(-122.3f, 47.45f);
  xtim.total_running_time = 1000.0f;
}
