/*
 * Checks a clipboard whose type registry works while the clipboard itself holds nothing: a type
 * name keeps the index it first got, with "text" fixed at 0, but text that was set cannot be
 * fetched again and the read calls leave the caller's variables as they were.
 */
#include "utl/clipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Clipboard, TextIsTypeZeroAndRegistersOnce)
{
  EXPECT_EQ(UTL_GetTextClipType(), 0);
  EXPECT_EQ(UTL_RegisterPrivateClipType("text"), 0);
}

TEST(Clipboard, PrivateTypeKeepsItsIndex)
{
  const int first = UTL_RegisterPrivateClipType("panel-items");
  EXPECT_GT(first, 0);
  EXPECT_EQ(UTL_RegisterPrivateClipType("panel-items"), first);
  EXPECT_NE(UTL_RegisterPrivateClipType("panel-items-2"), first);
  EXPECT_EQ(UTL_RegisterPrivateClipType("text"), 0);
}

TEST(Clipboard, CopiedTextIsNeverFound)
{
  EXPECT_EQ(UTL_SetTextToClipboard("copied"), 0);
  std::string pasted = "unchanged";
  EXPECT_FALSE(UTL_GetTextFromClipboard(pasted));
  EXPECT_EQ(pasted, "unchanged");
}

TEST(Clipboard, PrimitivesAreInert)
{
  const int type = UTL_GetTextClipType();
  EXPECT_FALSE(UTL_Clipboard_HasClipType(type));
  EXPECT_EQ(UTL_Clipboard_GetSize(type), 0);
  // The vector starts with an entry so that a clear would show as well as an append.
  std::vector<int> types = {7};
  UTL_Clipboard_GetTypes(types);
  EXPECT_EQ(types, std::vector<int>{7});
  char buffer[4] = {'a', 'b', 'c', 'd'};
  UTL_Clipboard_GetData(type, 4, buffer);
  EXPECT_EQ(std::string(buffer, 4), "abcd");
}

}  // namespace
