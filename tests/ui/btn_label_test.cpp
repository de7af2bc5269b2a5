// Splitting widget labels into their left, right and help texts.
#include <gtest/gtest.h>

#include <string>

#include "ui/btn_label.h"

namespace {

TEST(BtnLabel, SplitsAndDropsOneSpaceBesideEachSeparator)
{
  const struct {
    const char* label;
    const char* left;
    const char* right;
    const char* help;
  } cases[] = {
      {"thermal coverage|% { Thermals will be placed randomly.", "thermal coverage", "%",
       "Thermals will be placed randomly."},
      {"no bar{help", "no bar", "", "help"},
      {"left|right", "left", "right", ""},
      {"-blue|  { ", "-blue", "", ""},
      {"a  |b", "a ", "b", ""},  // of two spaces next to a separator only one goes
      {"", "", "", ""},
      {"a|b|c{h{i", "a|b", "c{h", "i"},
  };
  for (const auto& c : cases) {
    std::string left = "x", right = "x", help = "x";
    BTN_expand_label(c.label, left, right, help);
    EXPECT_EQ(left, c.left) << c.label;
    EXPECT_EQ(right, c.right) << c.label;
    EXPECT_EQ(help, c.help) << c.label;
  }
}

}  // namespace
