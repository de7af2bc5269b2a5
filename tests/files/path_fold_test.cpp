#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "files/path_fold.h"

namespace {

TEST(path_fold, only_whole_parent_steps_climb)
{
  const std::pair<const char*, const char*> cases[] = {
      {"a/b/../c", "a/c"},
      {"a/b/c/../../d.png", "a/d.png"},
      {"a/b/../../c.png", "c.png"},          // climbs past the first component
      {"x/a/..b/c.png", "x/a/..b/c.png"},    // "..b" is a name, not a step
      {"a/b/..c", "a/b/..c"},
      {"a/b../c", "a/b../c"},
      {"a/./../c", "c"},                     // "." is no component to climb out of
      {"a//b/../c", "a/c"},
      {"/x/../y", "/y"},
      {"/../x.obj", "/../x.obj"},            // nothing above the root to climb out of
      {"../a.png", "../a.png"},
      {"x/../../y", "../y"},
      {"a/b/../", "a/"},
      {"a/..", "."},
      {"plain", "plain"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(path_fold_parent_steps(in), out) << in;
}

}  // namespace
