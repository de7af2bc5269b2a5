// Voice definition files: aliases kept, bad definitions dropped with
// their message.
#include <gtest/gtest.h>

#include <set>

#include "atc/atc_voice.h"
#include "support/captured_log.h"
#include "support/repo_install.h"
#include "support/temp_dir.h"

namespace {

const std::string voice_header = "I\n900 Version\nATCVOICE\n\n";

// Each row of the table goes into a voice file of its own and is parsed into a fresh voice. A bad
// definition costs just itself: the parse still returns true, the alias is missing from
// textAliases and the log says why. A right side may be empty, as in ".sqwk(%code) =", which is
// kept without a message.
TEST(AtcVoice, definitions_are_kept_or_dropped_with_their_message)
{
  struct definition_case {
    const char* line;
    bool kept;
    const char* message;  // null: none
  } cases[] = {
      {"ALIAS_TEXT .gateHold( ) = hold at the gate  ", true, nullptr},
      {"ALIAS_TEXT .sqwk(%code) =", true, nullptr},
      {"ALIAS_TEXT sqwk(%code) = x", false, "ERROR ATC: Missing a '.' in function name on line: sqwk(%code) = x"},
      {"ALIAS_TEXT .(%code) = x", false, "ERROR ATC: Could not parse function name on line: "},
      {"ALIAS_TEXT .sqwk (%code) = x", false, "ERROR ATC: Missing a '(' on line: "},
      {"ALIAS_TEXT .sqwk(% code) = x", false, "ERROR ATC: Found '%' but did not find valid variable name on line: "},
      {"ALIAS_TEXT .sqwk(%a,) = x", false, "ERROR ATC: Found ',' but did not find another argument on line: "},
      {"ALIAS_TEXT .sqwk(%a = x", false, "ERROR ATC: Problem finding ')' perhaps an argument is not formed properly"},
      {"ALIAS_TEXT .sqwk(%a) x", false, "ERROR ATC: Missing a '=' on line: "},
      {"ALIAS_TEXT.sqwk(%a) = x", false, "WARNING ATC: Unrecognized ATC_Alias type on line: ALIAS_TEXT.sqwk(%a) = x"},
  };
  for (const definition_case& c : cases) {
    SCOPED_TRACE(c.line);
    // The directory, log and voice are made anew in each round, so a message or alias from one row
    // can't satisfy the next.
    temp_dir dir;
    const captured_log log;
    // The comment and the blank line ahead of the definition have to be skipped silently, since
    // the kept rows demand an empty log.
    const std::string path = dir.write("v.voc", voice_header + "# a comment\n\n" + c.line + "\n").string();
    ATCVoice v;
    EXPECT_TRUE(ATC_parse_voice(path, v));
    EXPECT_EQ(v.textAliases.size(), c.kept ? 1u : 0u);
    // The message is looked for as a part of the log, because several rows give just its fixed
    // beginning and leave out the definition text that follows.
    if (c.message != nullptr) EXPECT_NE(log.text().find(c.message), std::string::npos) << log.text();
    if (c.message == nullptr) EXPECT_EQ(log.text(), "");
    if (std::string(c.line).find("%' but") != std::string::npos)
      EXPECT_NE(log.text().find("Problem parsing function arguments"), std::string::npos);
  }
}

TEST(AtcVoice, aliases_keep_their_arguments_and_right_side)
{
  temp_dir dir;
  const captured_log log;
  const std::string path = dir.write("v.voc", voice_header +
                                                 "ALIAS_TEXT .contact(%fac, tower, %freq) = contact %fac  \n"
                                                 "ALIAS_TEXT .contact(%fac, tower, %freq) = call %fac\n"
                                                 "ALIAS_WAVE .sqwk(%code) = squawk.wav %code\n")
                                 .string();
  ATCVoice v;
  ASSERT_TRUE(ATC_parse_voice(path, v));
  EXPECT_EQ(v.textAliases.count("contact"), 2u) << "alternatives of one name both stay";
  // Two entries share this key and find may return either. Both were defined with the same three
  // arguments and differ in their right sides, so the checks below hold for whichever comes back.
  const ATCVoiceAlias& a = *v.textAliases.find("contact")->second;
  ASSERT_EQ(a.func->args.size(), 3u);
  // The "%" marks a variable in the file and is not part of the stored name: "%fac" becomes "fac"
  // with isVariable 1, while the bare word "tower" is a literal with isVariable 0.
  EXPECT_EQ(a.func->args[0]->name, "fac");
  EXPECT_EQ(a.func->args[0]->isVariable, 1);
  EXPECT_EQ(a.func->args[1]->isVariable, 0);
  EXPECT_EQ(v.waveAliases.count("sqwk"), 1u);
  // Compares addresses: the parsed voice points at the global table of built-ins.
  EXPECT_EQ(v.textBuiltins, &gText_Builtins);

  // A file of another version adds nothing.
  ATCVoice old;
  EXPECT_FALSE(ATC_parse_voice(dir.write("old.voc", "I\n800 Version\nATCVOICE\n\nALIAS_TEXT .a() = b\n").string(), old));
  EXPECT_TRUE(old.textAliases.empty());
  EXPECT_NE(log.text().find("ERROR ATC: Illegal version number in file: "), std::string::npos);

  // The install's default voice reads without a message.
  const captured_log quiet;
  ATCVoice def;
  ASSERT_TRUE(ATC_parse_voice(
      (repo_install() / "Resources/default scenery/default apt dat/atc/default.voc").string(), def));
  EXPECT_GT(def.textAliases.size(), 10u);
  // This log was opened after the version error above, so it has to be empty even though the first
  // log is not.
  EXPECT_EQ(quiet.text(), "");
}

}  // namespace

namespace {

// Builds a voice straight from definition lines, with no file, header or ALIAS_TEXT word, and
// fills textAliases alone. A line that parse_text_alias turns down is left out without failing the
// test, so a mistyped definition shows up later as a call that doesn't expand.
ATCVoice voice_of(const std::string& lines)
{
  ATCVoice v;
  for (std::size_t from = 0; from < lines.size();) {
    std::size_t to = lines.find('\n', from);
    // A last line without a line break runs to the end of the text. Left at npos, to + 1 would
    // wrap round to 0 and the loop would start over for ever.
    if (to == std::string::npos) to = lines.size();
    auto alias = parse_text_alias(lines.substr(from, to - from));
    if (alias) {
      // The name is copied out first because the alias itself is moved away in the call that uses
      // the name as its key.
      const std::string name = alias->func->name;
      v.textAliases.emplace(name, std::move(alias));
    }
    from = to + 1;
  }
  return v;
}

TEST(AtcPhraseExpansion, calls_become_the_voices_words)
{
  const ATCVoice v = voice_of(
      ".contact(%fac, %role, %freq) = contact %fac on %freq\n"
      ".sqwk(%code) = squawk %code\n"
      ".clrIFR(%dest, %route, %alt) = cleared to %dest via %route, .clmb(%alt)\n"
      ".clmb(%alt) = climb and maintain %alt\n"
      ".ab(%a, %ab) = %a and %ab\n"
      ".loop() = again .loop()\n");
  ATC_builtin_table builtins;
  ATC_alias_builtin freq;
  freq.signature.args.resize(1);
  freq.handler = [](const std::vector<std::string>& v, std::string& out) {
    // Splits after the third digit: "12190" becomes "121" + " point " + "90".
    out = v[0].substr(0, 3) + " point " + v[0].substr(3);
    return 1;
  };
  // The table holds a pointer to the local built-in, so freq has to outlive the expansions below.
  builtins["freq"] = &freq;
  // Calls separate arguments with "|", definitions with ",". In the .contact row the third
  // argument is cut at the first ")" and is ".freq(12190"; the leftover ")" completes it after the
  // replacement, and the next round turns it into "121 point 90". In the .ab row %a is replaced
  // inside %ab as well, so "%a and %ab" with x gives "x and xb". A wrong argument count or an
  // unknown name returns false and leaves the text alone, while a call that is never closed counts
  // as plain text.
  struct expansion_case {
    const char* text;
    const char* want;
    bool ok;
  } cases[] = {
      {"Roger. Good day.", "Roger. Good day.", true},
      {".sqwk(4701)", "squawk 4701", true},
      // A call ends at its first ")": the inner call is whole only once the
      // outer one is replaced.
      {".contact(SEA GND|2|.freq(12190))", "contact SEA GND on 121 point 90", true},
      {".clrIFR(KPAE|SEA V4|5000) .sqwk(4701)", "cleared to KPAE via SEA V4, climb and maintain 5000 squawk 4701", true},
      {"tune .freq(12190)", "tune 121 point 90", true},
      {".ab(x|y)", "x and xb", true},
      {".sqwk(1|2)", ".sqwk(1|2)", false},
      {".nothing()", ".nothing()", false},
      {"heading .flyHdg(270.000000", "heading .flyHdg(270.000000", true},
  };
  for (const expansion_case& c : cases) {
    std::string t = c.text;
    EXPECT_EQ(ATC_expand_function(t, v.textAliases, builtins), c.ok) << c.text;
    EXPECT_EQ(t, c.want) << c.text;
  }
  // The right side of .loop contains .loop() again, so each round leaves one more call to expand
  // and the text never runs out of them.
  std::string loop = ".loop()";
  EXPECT_FALSE(ATC_expand_function(loop, v.textAliases, builtins)) << "stops at the nesting limit";
  std::string empty;
  // Empty text returns false, unlike text that merely has no call in it, such as "Roger. Good
  // day.".
  EXPECT_FALSE(ATC_expand_function(empty, v.textAliases, builtins));
}

// ".n(2)" fits the literal definition and both variable ones, and the literal has to win in each
// round. ".n(5)" fits just the two variable ones, and the choice between them varies from call to
// call.
TEST(AtcPhraseExpansion, a_literal_argument_beats_a_variable_one)
{
  const ATCVoice v = voice_of(".n(%x) = one\n.n(%x) = other\n.n(2) = two\n");
  ATC_builtin_table none;
  std::set<std::string> seen;
  // The repeats give both alternatives the chance to turn up; a single call could show just one of
  // them.
  for (int i = 0; i < 64; ++i) {
    std::string t = ".n(5)";
    ASSERT_TRUE(ATC_expand_function(t, v.textAliases, none));
    seen.insert(t);
    std::string two = ".n(2)";
    ASSERT_TRUE(ATC_expand_function(two, v.textAliases, none));
    EXPECT_EQ(two, "two");
  }
  // The exact set also proves that the literal definition for 2 was never used for 5.
  EXPECT_EQ(seen, (std::set<std::string>{"one", "other"}));
}

}  // namespace
