/*
 * Checks that processors are counted by the lines of a cpuinfo text that start with "model name",
 * with 1 as the result when there are none or the file can't be read.
 */
#include "utl/processor_count.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

TEST(ProcessorCount, CountsModelNameLinesAtTheStartOfALine)
{
  temp_dir dir;
  struct row {
    const char* contents;
    int want;
  };
  // The first row has two "processor" lines but four "model name" lines and wants 4, so only the
  // latter count.
  const row rows[] = {
      {"processor\t: 0\nmodel name\t: A\nprocessor\t: 1\nmodel name\t: A\nmodel name\t: A\nmodel name\t: A\n", 4},
      {"processor\t: 0\nmodel name\t: A\n", 1},
      {"cpu model name\t: A\n  model name\n", 1},  // not at the start: none found
      {"", 1},
  };
  for (const row& r : rows)
    EXPECT_EQ(UTL_count_processors_in(dir.write("cpuinfo", r.contents).c_str()), r.want) << r.contents;
}

TEST(ProcessorCount, MissingFileCountsAsOne)
{
  temp_dir dir;
  EXPECT_EQ(UTL_count_processors_in((dir.str() + "absent").c_str()), 1);
}

TEST(ProcessorCount, ThisMachineHasAtLeastOne) { EXPECT_GE(UTL_count_processors(), 1); }
