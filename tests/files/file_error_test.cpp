/*
 * Checks the lookup that turns an error number into a text, the null-terminated message table, and
 * the two filters that decide whether a failed folder creation or deletion is shown.
 */
#include "files/file_error.h"

#include <gtest/gtest.h>

#include <set>

TEST(FileError, CodesGiveTheirTexts)
{
  // A code without a text of its own falls back to its number, sign included, so -100 gives "Error
  // code -100".
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {0, ""},
      {2, "No such file or directory"},
      {13, "Permission denied. Perhaps you do not have access to a directory or file system"},
      {28, "No space left on device. Perhaps your hard drive is full"},
      {39, "Directory not empty"},
      {84, "Wide character encoding error"},
      {20001, "We were unable to open a zip file. It may be missing or damaged"},
      {20008, "We wre unable to connect to the network due to a bad state error"},
      {20012, "Part of the downloaded zip file is corrupted (the resource fork header is bad)"},
      {15, "Error code 15"},
      {26, "Error code 26"},
      {20013, "Error code 20013"},
      {20014, "Error code 20014"},
      {-100, "Error code -100"},
      {-105, "Error code -105"},
  };
  for (const auto& c : cases) EXPECT_EQ(error_str(c.code), c.text) << c.code;
}

TEST(FileError, TableHoldsFiftyUniqueCodes)
{
  std::set<int> codes;
  int n = 0;
  // The walk stops at the record whose text is null. A repeated code would leave the set smaller
  // than n.
  for (const err_msg_rec* m = kErrMsgs; m->text; ++m, ++n) codes.insert(m->code);
  EXPECT_EQ(n, 50);
  EXPECT_EQ(codes.size(), 50u);
}

TEST(FileError, OnlyRealFolderFailuresAreShown)
{
  EXPECT_FALSE(show_make_dir_err(0));
  // On Linux 17 is EEXIST: the folder is already there, so nothing is shown.
  EXPECT_FALSE(show_make_dir_err(17));
  EXPECT_TRUE(show_make_dir_err(2));
  EXPECT_TRUE(show_make_dir_err(13));
  for (int code : {0, 2, 13, 39, 20001}) EXPECT_FALSE(show_del_err(code));
}
