/*
 * Checks that the movie recorder's calls leave no trace on disk, and that the time and movie
 * settings survive the main preference file in both directions. The settings live in two global
 * objects, which the tests replace with fresh ones.
 */
#include <gtest/gtest.h>

#include "prefs/prefs_fixture.h"
#include "sim/qtim.h"
#include "sim/xtim.h"

namespace {

using qtim_settings = prefs_test;

TEST_F(qtim_settings, RecordToggleRecordsNothing)
{
  qtim = qtim_class{};
  qtim.mov_toggle(1);
  qtim.mov_memorize_screen();
  qtim.mov_compress_screen(0.5f);
  qtim.mov_stop_thread();
  EXPECT_EQ(qtim.movie_recording, 0);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / prefs_path));
}

TEST_F(qtim_settings, MainPreferenceFileKeepsTheTimeAndMovieSettings)
{
  qtim = qtim_class{};
  xtim = xtim_class{};
  write_file(pref_main,
             "_use_sys_time 1\n_hours_offset -2.000000\n_movie_dx 640\n_movie_framerate 30.000000\n"
             "_time_compression 3\n_use_pbos 1\n");
  // The second argument picks the direction: 0 reads the file into the globals, 1 writes them out.
  pref.IO_set(pref_main, 0);
  EXPECT_EQ(xtim.use_system_time, 1);
  EXPECT_FLOAT_EQ(xtim.gmt_correction_hours, -2.0f);
  EXPECT_EQ(qtim.movie_dx, 640);
  EXPECT_FLOAT_EQ(qtim.movie_framerate, 30.0f);
  EXPECT_EQ(qtim.time_compression, 3);
  EXPECT_EQ(qtim.use_pbos, 1);

  // Changed after the read, so the values found in the file below must come from the write.
  qtim.movie_framerate = 24.0f;
  xtim.gmt_correction_hours = 1.0f;
  pref.IO_set(pref_main, 1);
  EXPECT_EQ(value_of(pref_main, "_movie_framerate"), "24.000000");
  EXPECT_EQ(value_of(pref_main, "_hours_offset"), "1.000000");
  EXPECT_EQ(value_of(pref_main, "_use_pbos"), "1");
  xtim = xtim_class{};
  qtim = qtim_class{};
}

}  // namespace
