// Resolving data-reference and command names, and access through a handle,
// against the real plug-in manager library.
#include <string>

#include <gtest/gtest.h>

#include "cmnd/cmnd.h"
#include "support/zvpm_manager.h"
#include "utl/data_ref.h"

namespace {

// The reference pointer is the test's array itself, and offset selects the first element: an index
// of 5 ends up at src[5].
int test_get_ints(void* ref, int* values, int offset, int count)
{
  const int* src = static_cast<int*>(ref);
  for (int i = 0; i < count; ++i) values[i] = src[offset + i];
  return count;
}

void test_set_ints(void* ref, int* values, int offset, int count)
{
  int* dst = static_cast<int*>(ref);
  for (int i = 0; i < count; ++i) dst[offset + i] = values[i];
}

TEST(DataRef, EmptyHandleReadsZero)
{
  const data_ref empty;
  EXPECT_EQ(empty.handle, nullptr);
  EXPECT_EQ(empty.types, 0);
  EXPECT_EQ(empty.index, -1);
  EXPECT_EQ(empty.command, -1);
  EXPECT_EQ(empty.get(), 0.0);
}

TEST(DataRef, NamesResolveWholeFirstThenWithoutTheBracketPart)
{
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  int plain = 0, arr[8] = {}, bracketed = 0;
  scoped_dataref rp(register_int("test/dr/com1_freq_hz", &plain));
  scoped_dataref ra(zvpmRegisterDataAccessor("test/dr/N1_", zvpm_type_int_array, 1, nullptr, nullptr,
                                             nullptr, nullptr, nullptr, nullptr, test_get_ints,
                                             test_set_ints, nullptr, nullptr, nullptr, nullptr, arr, arr));
  // This name contains brackets of its own. It has to be found whole, with index -1, and not as
  // element 2 of "test/dr/odd".
  scoped_dataref rb(register_int("test/dr/odd[2]", &bracketed));

  struct name_case {
    const char* name;
    zvpm_dataref handle;
    int index;
  };
  // A bracket part without a number, as in "[" or "[x]", selects element 0, but empty brackets
  // resolve to no handle and leave the index at -1. The index is kept even when the name is
  // unknown, as with "none[5]".
  const name_case cases[] = {
      {"test/dr/com1_freq_hz", rp.handle, -1},
      {"test/dr/N1_[3]", ra.handle, 3},
      {"test/dr/N1_[]", nullptr, -1},
      {"test/dr/N1_[", ra.handle, 0},
      {"test/dr/N1_[x]", ra.handle, 0},
      {"test/dr/odd[2]", rb.handle, -1},
      {"test/dr/none[5]", nullptr, 5},
      {"CMND=", nullptr, -1},
  };
  for (const name_case& c : cases) {
    const data_ref r(c.name);
    EXPECT_EQ(r.handle, c.handle) << c.name;
    EXPECT_EQ(r.index, c.index) << c.name;
    EXPECT_EQ(r.command, -1) << c.name;
    // The manager is asked for the types only when there is a handle; otherwise 0 is expected.
    EXPECT_EQ(r.types, c.handle ? zvpmGetDataRefTypes(c.handle) : 0) << c.name;
  }
}

TEST(DataRef, ArrayElementsAreReadAndWrittenAtTheIndex)
{
  const zvpm_manager_loaded manager;
  ASSERT_TRUE(manager.loaded());
  int arr[8] = {};
  scoped_dataref ra(zvpmRegisterDataAccessor("test/dr/arr", zvpm_type_int_array, 1, nullptr, nullptr,
                                             nullptr, nullptr, nullptr, nullptr, test_get_ints,
                                             test_set_ints, nullptr, nullptr, nullptr, nullptr, arr, arr));
  const data_ref r("test/dr/arr[5]");
  // The array holds ints, so -7.8 is cut towards zero and reads back as -7.
  r.set(-7.8);
  EXPECT_EQ(arr[5], -7);
  EXPECT_EQ(r.get(), -7.0);

  // Without an index there is no element to address: reading gives 0 although arr[5] holds -7, and
  // writing changes nothing.
  const data_ref whole("test/dr/arr");
  EXPECT_EQ(whole.index, -1);
  EXPECT_EQ(whole.get(), 0.0);
  whole.set(3.0);
  for (int v : {arr[0], arr[1], arr[7]}) EXPECT_EQ(v, 0);
}

TEST(DataRef, CommandNamesGiveTheCommandIndex)
{
  int32_t quit = cmnd.get_cmnd_by_name("sim/operation/quit");
  // 0 is the answer for an unknown name, so the command is registered if needed to get a real
  // index to compare with.
  if (quit == 0) quit = cmnd.add_cmd("sim/operation/quit", "Quit.");
  const data_ref q("CMND=sim/operation/quit");
  EXPECT_EQ(q.command, quit);
  EXPECT_EQ(q.handle, nullptr);
  EXPECT_EQ(q.types, 0);
  EXPECT_EQ(q.index, -1);
  EXPECT_EQ(q.get(), 0.0);

  // The bracket part is dropped for commands too. An unknown command gives 0, which differs from
  // the -1 of a name that is no command at all.
  EXPECT_EQ(data_ref("CMND=sim/operation/quit[2]").command, quit);
  EXPECT_EQ(data_ref("CMND=sim/no/such").command, 0);
}

}  // namespace
