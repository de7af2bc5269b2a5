/*
 * Checks the tagged forms of new, which take a text and a line number: requests for zero bytes,
 * release through the ordinary delete, and release after a constructor throws.
 */
#include "utl/mem_operators.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct throws_on_build {
  throws_on_build() { throw std::runtime_error("no"); }
};

}  // namespace

TEST(mem_operators, zero_byte_requests_give_distinct_blocks)
{
  void* a = operator new(0, "test", __LINE__);
  void* b = operator new[](0, std::nothrow, "test", __LINE__);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  ::operator delete(a);
  ::operator delete[](b);
}

// The ordinary delete must accept what the tagged forms gave (a sanitizer
// build reports any mismatch of allocation families).
TEST(mem_operators, tagged_blocks_are_released_by_the_ordinary_delete)
{
  int* one = new ("test", __LINE__) int(7);
  int* many = new ("test", __LINE__) int[5]{1, 2, 3, 4, 5};
  int* maybe = new (std::nothrow, "test", __LINE__) int(9);
  EXPECT_EQ(*one + many[4] + *maybe, 21);
  delete one;
  delete[] many;
  delete maybe;
}

TEST(mem_operators, a_throwing_constructor_releases_the_tagged_block)
{
  // When a constructor throws, the language frees the block through the operator delete whose
  // extra parameters match those of the new. EXPECT_THROW sees only the exception, so it takes a
  // leak checker to notice a block that was kept.
  EXPECT_THROW(new ("test", __LINE__) throws_on_build, std::runtime_error);
  EXPECT_THROW(new ("test", __LINE__) throws_on_build[2], std::runtime_error);
}
