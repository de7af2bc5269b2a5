/*
 * Checks a string map that takes entries in any order and shows them sorted by byte with one value
 * for each key, and the property reader that looks things up in it. The first tests mix inserts,
 * erases, moves and reads on the map alone. The last changes the map behind a reader's back and
 * expects the next lookup to follow.
 */
#include "utl/io_pmap_map.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "utl/io_pmap.h"

namespace {

using entries = std::vector<std::pair<std::string, std::string>>;

// Copies by iteration, so both the order and any duplicate left in the map would show.
entries listed(const io_pmap_map& m) { return entries(m.begin(), m.end()); }

TEST(io_pmap_map, stays_in_byte_order_with_the_value_given_last)
{
  io_pmap_map m;
  // Appended out of order and twice, then read.
  m.insert_or_assign("b", "1");
  m.insert_or_assign("a", "1");
  m.insert_or_assign("b", "2");
  EXPECT_EQ(listed(m), (entries{{"a", "1"}, {"b", "2"}}));

  // New and replaced keys after the first read, mixed with the other calls.
  m["c"] = "3";
  m.insert_or_assign("a", "9");
  // Bytes compare as unsigned: 0xC3 sorts after the ASCII letters, where a signed compare would
  // put it before "B".
  m.insert_or_assign("\xC3\xA9", "e");
  m.insert_or_assign("B", "x");
  m.insert_or_assign("a", "10");
  EXPECT_EQ(m.erase("b"), 1u);
  EXPECT_EQ(m.erase("b"), 0u);
  // Works on the value given last, so "10" becomes "10!" and not "9!".
  m["a"] += "!";
  EXPECT_EQ(listed(m), (entries{{"B", "x"}, {"a", "10!"}, {"c", "3"}, {"\xC3\xA9", "e"}}));
  EXPECT_EQ(m.size(), 4u);
  EXPECT_EQ(m.count("c"), 1u);
  EXPECT_EQ(m.count("b"), 0u);
  EXPECT_EQ(m.at("B"), "x");
  EXPECT_THROW((void)m.at("b"), std::out_of_range);
  // "b" was erased, so the search lands on the next key up.
  EXPECT_EQ(m.lower_bound("b")->first, "c");
}

TEST(io_pmap_map, a_map_moved_from_is_empty_and_usable)
{
  io_pmap_map from{{"k", "1"}, {"j", "2"}};
  io_pmap_map to(std::move(from));
  EXPECT_EQ(listed(to), (entries{{"j", "2"}, {"k", "1"}}));
  // The map promises more than the standard asks of a moved-from object: it is empty, not merely
  // valid.
  EXPECT_TRUE(from.empty());
  from.insert_or_assign("z", "1");
  EXPECT_EQ(listed(from), (entries{{"z", "1"}}));
  to = std::move(from);
  EXPECT_EQ(listed(to), (entries{{"z", "1"}}));
  EXPECT_EQ(from.size(), 0u);
}

// The reader keeps an index of the map between lookups; whatever is done to
// the map in between must show in the next lookup.
TEST(io_pmap_map, a_reader_sees_every_change_made_between_lookups)
{
  io_pmap_class r(IO_read);
  r.props["k"] = "1";
  int v = 0;
  ASSERT_TRUE(r.io_int(v, "k"));
  EXPECT_EQ(v, 1);

  // Changes a value in place: the number of entries stays the same, so size alone cannot reveal
  // the change.
  r.props["k"] = "2";
  r.props.insert_or_assign("a", "5");
  // A hundred more entries make the storage grow, so positions or pointers kept from the first
  // lookup no longer hold.
  for (int i = 0; i < 100; ++i) r.props.insert_or_assign("n/" + std::to_string(i), std::to_string(i));
  ASSERT_TRUE(r.io_int(v, "k"));
  EXPECT_EQ(v, 2);
  ASSERT_TRUE(r.io_int(v, "a"));
  EXPECT_EQ(v, 5);
  ASSERT_TRUE(r.io_int(v, "n/73"));
  EXPECT_EQ(v, 73);

  r.props.erase("k");
  EXPECT_FALSE(r.io_int(v, "k"));
  ASSERT_TRUE(r.io_int(v, "a"));
  EXPECT_EQ(v, 5);

  io_pmap_class other(IO_read);
  other.props = {{"k", "7"}};
  // Replaces the whole content: "k" must give the new value, and "a" must be gone.
  r.props = other.props;
  ASSERT_TRUE(r.io_int(v, "k"));
  EXPECT_EQ(v, 7);
  EXPECT_FALSE(r.io_int(v, "a"));
  r.props.clear();
  EXPECT_FALSE(r.io_int(v, "k"));
}

}  // namespace
