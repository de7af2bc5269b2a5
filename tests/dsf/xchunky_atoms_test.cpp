/*
 * Lays out atoms by hand and checks that the reading classes find, count and bound them, and that
 * the writer produces the same bytes. An atom is a four-byte identifier and a four-byte length,
 * both little-endian, followed by its content; the length includes those eight header bytes. The
 * atom helper builds this layout without the writer, so it can serve as the expected value for it.
 */
#include "dsf/xchunky_atoms.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "stream_bytes.h"

namespace {

// A length of 0 means "work it out": one byte of content gives 9. A stored length of zero
// therefore can't be asked for here, and the walk test appends those bytes itself.
std::vector<char> atom(const char (&id)[5], const std::string& content, std::uint32_t length = 0)
{
  const std::uint32_t v = XAtomID(id);
  const std::uint32_t len = length ? length : static_cast<std::uint32_t>(content.size() + 8);
  std::vector<char> out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(len >> (8 * i)));
  out.insert(out.end(), content.begin(), content.end());
  return out;
}

// The container only points into the vector, which must outlive it and any atom taken from it.
XAtomContainer container(const std::vector<char>& bytes)
{
  XAtomContainer c;
  c.begin = bytes.data();
  c.end = bytes.data() + bytes.size();
  return c;
}

TEST(XAtoms, IdentifiersAreStoredLittleEndian)
{
  const std::vector<char> bytes = atom("HEAD", "");
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "DAEH");
  XAtom a;
  ASSERT_TRUE(container(bytes).GetFirst(a));
  EXPECT_EQ(a.GetID(), XAtomID("HEAD"));
  EXPECT_EQ(a.GetContentLength(), 0);
  XSpan content;
  a.GetContents(content);
  EXPECT_EQ(content.begin, content.end);
}

TEST(XAtoms, WalkFindsAtomsByIdAndStopsAtBadLengths)
{
  std::vector<char> bytes = atom("AAAA", "x");
  for (const auto& more : {atom("BBBB", "yy"), atom("AAAA", "zzz")})
    bytes.insert(bytes.end(), more.begin(), more.end());
  XAtomContainer c = container(bytes);
  EXPECT_EQ(c.CountAtoms(), 3);
  EXPECT_EQ(c.CountAtomsOfID(XAtomID("AAAA")), 2);
  XAtom a;
  // The index counts matching atoms from 0, so 1 is the third atom, "zzz", with the "BBBB" between
  // them skipped.
  ASSERT_TRUE(c.GetNthAtomOfID(XAtomID("AAAA"), 1, a));
  EXPECT_EQ(a.GetContentLength(), 3);
  EXPECT_FALSE(c.GetNthAtomOfID(XAtomID("AAAA"), 2, a));

  // A second atom of length 0 ends the walk after the first.
  std::vector<char> zero = atom("AAAA", "x");
  const auto bad = atom("BBBB", "", 0xFFFFFFFF);
  zero.insert(zero.end(), bad.begin(), bad.begin() + 4);
  zero.insert(zero.end(), 4, 0);
  EXPECT_EQ(container(zero).CountAtoms(), 1);
  EXPECT_FALSE(container(zero).GetNthAtom(1, a));

  // A length past the container, or a header cut by it, is no atom.
  std::vector<char> past = atom("AAAA", "x");
  past.insert(past.end(), bad.begin(), bad.end());
  EXPECT_EQ(container(past).CountAtoms(), 1);
  // The first atom's 9 bytes and 5 of the second's 8 header bytes.
  const std::vector<char> cut(past.begin(), past.begin() + 9 + 5);
  EXPECT_EQ(container(cut).CountAtoms(), 1);

  const XAtomContainer empty;
  EXPECT_FALSE(empty.GetFirst(a));
  EXPECT_EQ(empty.CountAtoms(), 0);
}

TEST(XAtoms, StringTablesNeverHandOutAnUnterminatedString)
{
  // The explicit count keeps both zero bytes; without it the string would end after "a".
  std::vector<char> bytes = atom("STRS", std::string("a\0b\0", 4));
  XAtomStringTable t;
  ASSERT_TRUE(container(bytes).GetFirst(t));
  EXPECT_TRUE(t.IsTerminated());
  const char* s = t.GetFirstString();
  ASSERT_STREQ(s, "a");
  ASSERT_STREQ(t.GetNextString(s), "b");
  EXPECT_EQ(t.GetNextString(t.GetNextString(s)), nullptr);
  EXPECT_EQ(t.GetNthString(2), nullptr);

  bytes.back() = 'c';  // "a\0bc": the second string runs off the atom
  ASSERT_TRUE(container(bytes).GetFirst(t));
  EXPECT_FALSE(t.IsTerminated());
  EXPECT_STREQ(t.GetFirstString(), "a");
  EXPECT_EQ(t.GetNthString(1), nullptr);
}

TEST(XAtoms, WriterPatchesNestedLengths)
{
  const std::vector<char> empty =
      stream_bytes([](FILE* f) { StAtomWriter w(f, static_cast<int>(XAtomID("EMPT"))); });
  EXPECT_EQ(empty, atom("EMPT", ""));

  // The writers are destroyed in reverse order at the end of the lambda, while the stream is still
  // open. The inner length becomes 8 + 4 = 12 and the outer 8 + 12 = 20.
  const std::vector<char> nested = stream_bytes([](FILE* f) {
    StAtomWriter outer(f, static_cast<int>(XAtomID("OUTR")));
    StAtomWriter inner(f, static_cast<int>(XAtomID("INNR")));
    // Written low byte first, this is "abcd".
    WriteUInt32(f, 0x64636261);
  });
  const std::vector<char> inner = atom("INNR", "abcd");
  EXPECT_EQ(nested, atom("OUTR", std::string(inner.begin(), inner.end())));
}

}  // namespace
