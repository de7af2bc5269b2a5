/*
 * Checks that the random table repeats from a fixed seed and that the sine and cosine tables,
 * indexed in whole degrees, hold known values.
 */
#include "shell/fixed_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "shell/shell_globals.h"

TEST(fixed_tables, randrat_is_the_generator_seeded_with_one_and_stays_below_0_9999)
{
  MACIBM_fill_randrat();
  std::srand(1);
  const int first = std::rand();
  EXPECT_EQ(randrat[0], static_cast<float>(first) * (1.0f / 2147483648.0f) * 0.9999f);
  const std::vector<float> once(randrat, randrat + randrat_size);
  for (float r : once) {
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 0.9999f);
  }
  // A value was drawn after srand(1), so the generator must return to its start before the refill
  // can match entry for entry.
  MACIBM_reseed_rand();
  MACIBM_fill_randrat();
  EXPECT_EQ(std::vector<float>(randrat, randrat + randrat_size), once);
}

TEST(fixed_tables, trig_tables_are_exact_at_zero_and_right_at_the_quarters)
{
  MACIBM_fill_trig_tables();
  EXPECT_EQ(lookup_sin[0], 0.0f);
  EXPECT_EQ(lookup_cos[0], 1.0f);
  EXPECT_NEAR(lookup_sin[90], 1.0f, 1e-6f);
  EXPECT_NEAR(lookup_cos[90], 0.0f, 1e-6f);
  EXPECT_NEAR(lookup_sin[180], 0.0f, 1e-6f);
  EXPECT_NEAR(lookup_cos[360], 1.0f, 1e-6f);
  EXPECT_NEAR(lookup_sin[30], 0.5f, 1e-6f);
}
