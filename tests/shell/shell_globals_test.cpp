/*
 * Checks the shell's global state: the aligned scratch buffer, the start values of the settings
 * records, and the log stream xer. The start values hold only as long as nothing earlier in the
 * same process has changed those records.
 */
#include "shell/shell_globals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_dir.h"

TEST(ShellGlobals, ScratchArrayIsAlignedInsideItsStorage)
{
  const auto address = reinterpret_cast<std::uintptr_t>(scratch_array);
  EXPECT_EQ(address % 16, 0u);
  EXPECT_GE(scratch_array, scratch_array_storage);
  // Rounding an address up to a multiple of 16 moves it by 15 bytes at most, so the storage has to
  // be larger than the usable array.
  EXPECT_LE(scratch_array - scratch_array_storage, 15);
  // The whole 16 MiB lies inside the storage.
  EXPECT_LE(scratch_array + scratch_array_size, scratch_array_storage + sizeof(scratch_array_storage));
}

TEST(ShellGlobals, FreshProcessStartValues)
{
  EXPECT_STREQ(stg.rel_path_x15, "Aircraft/Zarvexs/X-15/X-15.ACF");
  EXPECT_STREQ(stg.rel_path_ref_navy, "Aircraft/Heavy Metal/KC-10/KC-10.acf");
  for (const char* slot : {stg.rel_path_sit_1, stg.rel_path_sit_2, stg.rel_path_sit_3})
    EXPECT_STREQ(slot, "not yet selected");
  EXPECT_EQ(stg.num_acf, 4);
  EXPECT_EQ(stg.save_preferences, 1);
  EXPECT_EQ(stg.ref_alt_ft, 25000.0f);
  EXPECT_EQ(stg.for_v_rat, 1.0f);
  EXPECT_EQ(mnw.keylist_up, 1);
  EXPECT_EQ(mnw.map_selection, -1);
  EXPECT_EQ(ren.airport_light_level, 1.0f);
  EXPECT_EQ(stls.start_apt, "KSEA");
}

// A killed process never flushes: each line must be in the file once the
// call that wrote it returns.
TEST(ShellGlobals, LogLinesReachTheFileAtOnce)
{
  temp_dir dir;
  const std::string path = dir.str() + "Log.txt";
  // Opens the file afresh on each call, so it sees what has reached the file and not what xer may
  // still hold.
  auto on_disk = [&] {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  xer.open(path, std::ios::out | std::ios::trunc);
  xer_write("first line\n");
  EXPECT_EQ(on_disk(), "first line\n");
  // Three insertions with no flush between or after them must also be in the file when the
  // statement ends.
  xer << "second " << 2 << "\n";
  EXPECT_EQ(on_disk(), "first line\nsecond 2\n");
  // xer outlives this test's temp_dir, so it must not stay open on a file in there.
  xer.close();
}
