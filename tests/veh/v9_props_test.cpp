/*
 * Checks the text lines that follow the binary blocks: how they are split into keys and values,
 * looked up by a formatted key and parsed as amperages. The first tests call those helpers
 * directly on strings in memory. The last appends lines to a complete file and follows them
 * through the reader into the panel records and the spotlight references.
 */
#include <gtest/gtest.h>

#include "v9_fixture.h"
#include "veh/veh_v9/veh_v9_props.h"

namespace {

using namespace std::string_literals;

v9_prop_map read_lines(const std::string& text, std::size_t* taken = nullptr)
{
  v9_prop_map m;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = v9_read_prop_lines(p, p + text.size(), m);
  if (taken != nullptr) *taken = n;
  return m;
}

TEST(V9Props, LinesGiveKeysAndValues)
{
  std::size_t taken = 0;
  // The s suffix keeps the two zero bytes inside the string; a plain literal would end there. They
  // are dropped from the value, while the written-out \n and \r turn into control characters.
  const std::string text =
      "  PROP \t a/key \t  two  words \r\n"
      "PROP\tinst/0/tooltip\tfirst\\nsecond\\r\0\0\n"
      "\t PROP\ta/key\treplaced\n"
      "PROP\tempty\n"
      "PROPX\tnot/read\tvalue\n"
      "PROP\tafter/end\tvalue\n"s;
  const v9_prop_map m = read_lines(text, &taken);
  // The repeated key counts once, and nothing after the PROPX line is entered.
  EXPECT_EQ(m.size(), 3u);
  EXPECT_EQ(m.at("a/key"), "replaced");
  EXPECT_EQ(m.at("inst/0/tooltip"), "first\nsecond\r");
  EXPECT_EQ(m.at("empty"), "");
  EXPECT_EQ(m.count("not/read"), 0u);
  // The count taken stops at the start of the first line that is no property, so a caller can go
  // on from there.
  EXPECT_EQ(text.substr(taken, 5), "PROPX");

  // The end of the buffer closes a value just as a newline does.
  EXPECT_EQ(read_lines("PROP\tk\t keeps trailing blanks  ").at("k"), "keeps trailing blanks  ");
  EXPECT_TRUE(read_lines("").empty());
  EXPECT_TRUE(read_lines("PROP").empty());
  EXPECT_TRUE(read_lines("P ROP\tk\tv").empty());
}

TEST(V9Props, LookupFormsTheKey)
{
  v9_prop_map m;
  m["inst/12/comment"] = "gear lever";
  EXPECT_EQ(propmap_get_string(m, "inst/%d/comment", 12), "gear lever");
  EXPECT_EQ(propmap_get_string(m, "inst/%d/comment", 13), "");
  // A failed lookup must not add its key to the map.
  EXPECT_EQ(m.size(), 1u);
}

TEST(V9Props, AmperageValuesArePlainDecimals)
{
  // Characters other than digits, signs and the first point are skipped, so 1e3 reads as 13 and
  // 1.2.3 as 1.23. The last sign wins wherever it stands: +-2 and 2- are both -2.
  const std::pair<const char*, float> rows[] = {
      {"-1.50", -1.5f}, {"1e3", 13.0f}, {"", 0.0f},    {"12", 12.0f},  {"+-2", -2.0f},
      {"-+2", 2.0f},    {".5", 0.5f},   {"1.2.3", 1.23f}, {"amps", 0.0f}, {"2-", -2.0f},
  };
  for (const auto& [text, value] : rows) EXPECT_FLOAT_EQ(v9_parse_amps(text), value) << text;
}

TEST(V9Props, TooltipsAndCommentsOfPanelRecords)
{
  v9_test_file f(941, true, 2);
  f.append("PROP\tinst/0/tooltip\tflap\\nlever\nPROP\tinst/1/comment\tsecond one\n");
  const auto v = v9_mirror();
  ASSERT_EQ(f.read(*v), 1);
  EXPECT_EQ(v->panl[0].tooltip, "flap\nlever");
  EXPECT_EQ(v->panl[0].comment, "");
  EXPECT_EQ(v->panl[1].comment, "second one");
  // An absent spotlight key is entered with an empty value.
  EXPECT_EQ(v->props.count("cockpit/lights/spotlight_ref_0"), 1u);
  EXPECT_EQ(v->spotlight_ref[0], "");
}

}  // namespace
