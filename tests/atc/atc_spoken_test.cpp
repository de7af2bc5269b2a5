// Values turned into vocabulary calls, and the built-in functions that the
// voices fall back on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atc/atc_builtins.h"
#include "atc/atc_spoken.h"

namespace {

// Writes vocabulary calls compactly: "3beg 6end" for ".3beg() .6end()";
// "_" stands for a blank that comes from an empty call.
std::string calls(const std::string& words)
{
  // A word that yields no call still gets its separator, because the blank is written before the
  // word is looked at. So "a _ b" gives ".a()  .b()" with two blanks, and "_ a" gives a leading
  // blank.
  std::string out;
  std::size_t at = 0;
  // The bound includes the length itself, so an empty argument makes one pass with an empty word
  // and returns an empty string.
  while (at <= words.size()) {
    std::size_t end = words.find(' ', at);
    if (end == std::string::npos) end = words.size();
    const std::string w = words.substr(at, end - at);
    if (!out.empty() || at > 0) out += at > 0 ? " " : "";
    if (w != "_" && !w.empty()) out += "." + w + "()";
    at = end + 1;
  }
  return out;
}

TEST(atc_spoken, numbers_digits_and_intonation)
{
  // Zero and negative numbers have no spoken form here and give an empty string, not a zero.
  EXPECT_EQ(ConvertNumbersToAliases(0), "");
  EXPECT_EQ(ConvertNumbersToAliases(-12), "");
  // A lone digit takes the beginning intonation, not the ending one, and keeps a trailing blank
  // that longer numbers don't have. The runway row "09L" below shows the same blank.
  EXPECT_EQ(ConvertNumbersToAliases(7), ".7beg() ");
  EXPECT_EQ(ConvertNumbersToAliases(50), calls("5beg 0end"));
  EXPECT_EQ(ConvertNumbersToAliases(2992), calls("2beg 9mid 9mid 2end"));
  EXPECT_EQ(ConvertDigitToAlias(3, intonation_mid), ".3mid()");
  // Only 0 to 9 are digits, and an intonation outside the three known ones gives an empty string
  // as well.
  EXPECT_EQ(ConvertDigitToAlias(10, intonation_beg), "");
  EXPECT_EQ(ConvertDigitToAlias(1, 3), "");
}

TEST(atc_spoken, runways)
{
  // An unknown side letter leaves its separating blank but no word, as in "27X". "09L" loses its
  // leading zero, so 9 is spoken as a lone digit with its trailing blank, and the side's own blank
  // makes two. Text shorter than two or longer than three characters gives nothing.
  struct row {
    const char* rwy;
    std::string want;
  } rows[] = {
      {"27", calls("2beg 7end")},
      {"27R", calls("2beg 7end right")},
      {"27X", calls("2beg 7end") + " "},
      {"09L", ".9beg()  .left()"},
      {"1", ""},
      {"123X", ""},
      {"", ""},
  };
  for (const row& r : rows) EXPECT_EQ(ConvertRwyToAlias(r.rwy), r.want) << r.rwy;
}

TEST(atc_spoken, frequencies_altitudes_distances)
{
  // Frequencies are whole hundredths of a megahertz, so 12345 is 123.45. A final zero is dropped,
  // 11870 being read as "point 7", but 11800 still says one zero after the point.
  EXPECT_EQ(ConvertFreqToAliases(12345), calls("1beg 2mid 3mid point 4mid 5end"));
  EXPECT_EQ(ConvertFreqToAliases(11870), calls("1beg 1mid 8mid point 7end"));
  EXPECT_EQ(ConvertFreqToAliases(11800), calls("1beg 1mid 8mid point 0end"));
  // Below 18000 the thousands and the hundreds are read as separate numbers, each with its own
  // intonation, and a part that is zero is left out.
  EXPECT_EQ(ConvertAltitudeToAliases(12500), calls("1beg 2mid thousand 5end hundred ft"));
  EXPECT_EQ(ConvertAltitudeToAliases(10000), calls("1beg 0mid thousand ft"));
  EXPECT_EQ(ConvertAltitudeToAliases(3000), calls("3beg thousand ft"));
  EXPECT_EQ(ConvertAltitudeToAliases(800), calls("8beg hundred ft"));
  EXPECT_EQ(ConvertAltitudeToAliases(17900), calls("1beg 7mid thousand 9end hundred ft"));
  // From 18000 up the value is read as a flight level cut down to whole thousands, so 35500 is
  // read as 350.
  EXPECT_EQ(ConvertAltitudeToAliases(18000), calls("flightLevel 1beg 8mid 0end"));
  EXPECT_EQ(ConvertAltitudeToAliases(35500), calls("flightLevel 3beg 5mid 0end"));
  // With neither thousands nor hundreds only the unit remains, behind its separating blank.
  EXPECT_EQ(ConvertAltitudeToAliases(50), " .ft()");
  EXPECT_EQ(ConvertDistanceToAliases(12), calls("1beg 2end nm"));
}

TEST(atc_spoken, words_spelled)
{
  // A digit's intonation follows its place in the whole word: beginning if it is the first
  // character, ending if it is the last, middle otherwise. That is why all three digits of
  // "N123AB" are middle ones, and a lone "5" counts as first.
  EXPECT_EQ(ConvertWordToAliases("KSEA"), calls("k s e a"));
  EXPECT_EQ(ConvertWordToAliases("N123AB"), calls("n 1mid 2mid 3mid a b"));
  EXPECT_EQ(ConvertWordToAliases("B7"), calls("b 7end"));
  EXPECT_EQ(ConvertWordToAliases("77"), calls("7beg 7end"));
  EXPECT_EQ(ConvertWordToAliases("A7B"), calls("a 7mid b"));
  // The hyphen has no call but keeps its place between the separators, hence two blanks.
  EXPECT_EQ(ConvertWordToAliases("A-1"), ".a()  .1end()");
  EXPECT_EQ(ConvertWordToAliases("5"), ".5beg()");
}

class atc_builtins : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Init_Builtins(&text, &wave), 1); }
  // The built-in's output, or "FAIL" when it refuses.
  static std::string run(const ATC_builtin_table& m, const std::string& name, const std::vector<std::string>& args)
  {
    const auto it = m.find(name);
    if (it == m.end()) return "MISSING";
    EXPECT_EQ(it->second->signature.args.size(), args.size()) << name;
    // The old content shows that a handler replaces its output: "txdrCode" with 0 must come back
    // empty, not as "stale".
    std::string out = "stale";
    return it->second->handler(args, out) != 0 ? out : "FAIL";
  }
  ATC_builtin_table text, wave;
};

TEST_F(atc_builtins, tables_and_parameters)
{
  // Both tables are required; a null one makes the set-up return 0.
  EXPECT_EQ(Init_Builtins(nullptr, &wave), 0);
  EXPECT_EQ(text.size(), 11u);
  EXPECT_EQ(wave.size(), 12u);
  EXPECT_EQ(text.count("numTest"), 0u);
  const auto& f = wave.at("numTest")->signature;
  ASSERT_EQ(f.args.size(), 3u);
  // The third parameter is the fixed value "2" and not a variable.
  EXPECT_EQ(f.args[2]->name, "2");
  EXPECT_EQ(f.args[2]->isVariable, 0);
}

TEST_F(atc_builtins, text_results)
{
  // The text altitude is rounded to the nearest thousand with halves away from zero, so 2500 gives
  // 3000 and -1500 gives -2000. The flight level is chosen before rounding, which is why 17999
  // shows as 18000 in feet. Headings are padded to three digits.
  struct row {
    const char* name;
    const char* arg;
    std::string want;
  } rows[] = {
      {"freq", "11800", "118.00"},
      {"freq", "12345", "123.45"},
      {"alt", "17999", "18000"},
      {"alt", "18000", ".flightLevel() 180"},
      {"alt", "35000", ".flightLevel() 350"},
      {"alt", "2500", "3000"},
      {"alt", "12400", "12000"},
      {"alt", "400", "0"},
      {"alt", "-1500", "-2000"},
      {"rwy", "34L", "34L"},
      {"callsign", "N123AB", "N123AB"},
      {"hdg", "90", ".0beg() .9mid() .0end()"},
      {"hdg", "270.000000", ".2beg() .7mid() .0end()"},
      {"atcRole", "3", ".twr()"},
      {"atcRole", "6", "FAIL"},
      {"altim", "2992", calls("2beg 9mid 9mid 2end")},
      {"txdrCode", "0", ""},
  };
  for (const row& r : rows) EXPECT_EQ(run(text, r.name, {r.arg}), r.want) << r.name << " " << r.arg;
  // A one-parameter handler refuses any other count.
  std::string out;
  EXPECT_EQ(ATC_TEXT_hdlr_rwy({"27", "28"}, out), 0);
}

TEST_F(atc_builtins, wave_results)
{
  // Spoken altitudes keep their hundreds, unlike the text ones: 12500 is not rounded. A taxi route
  // is split at blanks, repeated ones counting as one, and an item such as "34L" is read as a
  // runway. A route without any item is refused.
  struct row {
    const char* name;
    const char* arg;
    std::string want;
  } rows[] = {
      {"alt", "12500", calls("1beg 2mid thousand 5end hundred ft")},
      {"hdg", "5", calls("0beg 0mid 5end")},
      {"atcRole", "1", ".del()"},
      {"atcRole", "0", "FAIL"},
      {"taxiRte", "A B 34L", calls("a b 3beg 4end left")},
      {"taxiRte", "  A   B  ", calls("a b")},
      {"taxiRte", "", "FAIL"},
      {"taxiRte", "   ", "FAIL"},
      {"callsign", "N12", calls("n 1mid 2end")},
      {"freq", "12100", calls("1beg 2mid 1mid point 0end")},
      {"rwy", "27R", calls("2beg 7end right")},
  };
  for (const row& r : rows) EXPECT_EQ(run(wave, r.name, {r.arg}), r.want) << r.name << " '" << r.arg << "'";
  // Appends to what the output held; the expansion hands it an empty one.
  std::string out = "x ";
  ASSERT_NE(ATC_WAVE_hdlr_numtest_lead({"1", "2", "3"}, out), 0);
  EXPECT_EQ(out,
            "x maintain.wav 1_lead_c.wav 2_mid_d.wav 3_trail_a.wav maintain.wav 1_lead_c.wav 2_mid_d.wav 3_trail_b.wav ");
}

}  // namespace
