// Expanding phrase calls through a voice's aliases and the built-ins.
#include <gtest/gtest.h>

#include <string>

#include "atc/atc_voice.h"
#include "atc_test_voice.h"

namespace {

class atc_expand : public ::testing::Test {
 protected:
  void SetUp() override
  {
    test_voice_fill(v, R"(ALIAS_TEXT .clrLdg(%r) = runway .rwy(%r) cleared to land
ALIAS_TEXT .num(%n) = number %n
ALIAS_TEXT .num(2) = the second
ALIAS_TEXT .pair(%a, %ab) = %a then %ab
ALIAS_TEXT .loop() = again .loop()
ALIAS_TEXT .flyHdg(%h) = heading .hdg(%h)
ALIAS_TEXT .two(%a, %b) = [%a][%b]
)");
  }
  bool expand(std::string& s) { return ATC_expand_function(s, v.textAliases, *v.textBuiltins); }
  ATCVoice v;
};

TEST_F(atc_expand, calls_are_replaced_until_none_is_left)
{
  const struct {
    const char* in;
    bool ok;
    const char* out;
  } rows[] = {
      {"Roger. Wilco.", true, "Roger. Wilco."},  // punctuation is no call
      {".clrLdg(34L)", true, "runway 34L cleared to land"},
      {"A .num(1), B .num(2).", true, "A number 1, B the second."},
      // The decimal point in the value starts no call; the digits have no
      // alias in this voice.
      {".flyHdg(270.000000)", false, "heading .2beg() .7mid() .0end()"},
      {".two(x|)", false, ".two(x|)"},  // a trailing empty value is dropped: one value, no alias of one
      {".two(|y)", true, "[][y]"},
      {".pair(1|2)", true, "1 then 1b"},  // the shorter name is replaced first
      {".clrLdg(34L", true, ".clrLdg(34L"},  // never closed: left as text
      {"ok .nothing(1) .num(3)", false, "ok .nothing(1) .num(3)"},
      {".hdg(5|6)", false, ".hdg(5|6)"},  // no built-in of two values
      {".atcRole(9)", false, ".atcRole(9)"},  // the built-in refuses
      {"", false, ""},
  };
  for (const auto& r : rows) {
    std::string s = r.in;
    EXPECT_EQ(expand(s), r.ok) << r.in;
    EXPECT_EQ(s, r.out) << r.in;
  }
}

TEST_F(atc_expand, an_alias_that_calls_itself_gives_up)
{
  std::string s = ".loop()";
  EXPECT_FALSE(expand(s));
  EXPECT_EQ(s.rfind("again again", 0), 0u);
}

}  // namespace
