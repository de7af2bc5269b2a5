/*
 * Checks how resource paths are recognised, how their linker symbol names are formed, and that a
 * lookup finds nothing for names that have not been linked in.
 */
#include <gtest/gtest.h>

#include "utl/resources.h"

namespace {

TEST(resources, the_prefix_is_recognised_and_stripped)
{
  struct row {
    const char* in;
    int result;
    const char* out;
  };
  const row rows[] = {{"RESOURCE:a.txt", 1, "a.txt"},
                      {"RESOURCE:", 1, ""},
                      {"resource:a.txt", 0, "resource:a.txt"},
                      {"RESOURCE", 0, "RESOURCE"},
                      {"xRESOURCE:a", 0, "xRESOURCE:a"}};
  for (const row& r : rows) {
    // The prefix is cut from the string in place, so a path that doesn't match must also come back
    // unchanged.
    std::string p = r.in;
    EXPECT_EQ(UTL_path_is_resource(p), r.result) << r.in;
    EXPECT_EQ(p, r.out) << r.in;
  }
}

TEST(resources, symbol_names_follow_the_linker)
{
  EXPECT_EQ(UTL_resource_symbol("French.txt", "_start"), "_binary_French_txt_start");
  EXPECT_EQ(UTL_resource_symbol("fonts/sans-bold.ttf", "_end"), "_binary_fonts/sans_bold_ttf_end");
}

TEST(resources, nothing_is_linked_in)
{
  for (const char* name : {"French.txt", "data.bin", ""}) {
    // The 77 shows whether a failed lookup leaves the caller's length alone.
    int length = 77;
    EXPECT_EQ(UTL_resource_get_memory(name, &length), nullptr) << name;
    EXPECT_EQ(length, 77);
  }
}

}  // namespace
