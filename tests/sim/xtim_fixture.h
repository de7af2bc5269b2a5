#pragma once
// Puts the clocks and everything xtim_update reads back to a known start,
// and steps frames on a made-up clock.
#include <gtest/gtest.h>

#include <ctime>

#include "fm/flt.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "sim/qtim.h"
#include "sim/what.h"
#include "sim/xtim.h"
#include "ui/wins.h"

class xtim_test : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }

  static void reset()
  {
    xtim = xtim_class{};
    what = what_class{};
    qtim = qtim_class{};
    mnw = mnw_record{};
    wins.cur_win = 0;
    wins.modal = 0;
    inet.in_use.fill(0);
    flt[0] = flt_class{};
  }

  // One update at clock time t, seconds, on the date held in utc.
  void frame(double t) { xtim.xtim_update_at(t, utc); }

  // Frames every dt seconds from `from` until `to`; returns the last time.
  double run(double from, double to, double dt)
  {
    double t = from;
    for (; t <= to + 1e-9; t += dt) frame(t);
    return t - dt;
  }

  // 10 May, 12:00:00 UTC.
  std::tm utc = [] {
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 4;
    tm.tm_mday = 10;
    tm.tm_hour = 12;
    return tm;
  }();
};
