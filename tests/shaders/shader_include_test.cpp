/*
 * Checks how #include directives are expanded when a shader file is read. Each test writes small
 * files into a temporary install folder, reads one through read_shader_file, compares the text and
 * looks in the log for refusals. The install path and the log are globals, so the fixture
 * redirects both before a test and puts the path back afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shaders/shader_source.h"
#include "shell/shell_globals.h"
#include "support/temp_dir.h"

namespace {

// An install folder of its own with a log, for include expansion.
class include_test : public ::testing::Test {
 protected:
  void SetUp() override
  {
    saved_app_path_ = app_path;
    app_path = dir.str();
    // An earlier test may have left the log open, and opening a stream that is already open fails.
    if (xer.is_open()) xer.close();
    xer.open(dir.path() / "Log.txt", std::ios::out | std::ios::trunc);
  }
  void TearDown() override
  {
    xer.close();
    app_path = saved_app_path_;
  }
  void write(const std::string& name, const std::string& text) const { dir.write("Resources/shaders/" + name, text); }
  std::string expand(const std::string& name) const
  {
    std::string out;
    EXPECT_TRUE(read_shader_file("Resources/shaders/" + name, out));
    return out;
  }
  std::string log_text() const
  {
    // Messages may still sit in the stream's buffer; the flush puts them in the file that is read
    // next.
    xer.flush();
    std::ifstream in(dir.path() / "Log.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // A chain main -> l1 -> ... -> l<levels>.
  void write_chain(int levels) const
  {
    // The bound is inclusive: 2 levels write main.glsl, l1.glsl and l2.glsl, and the last has no
    // directive, so the chain expands to "[0][1][2] tail1 tail0".
    for (int i = 0; i <= levels; ++i) {
      const std::string name = i == 0 ? "main.glsl" : "l" + std::to_string(i) + ".glsl";
      std::string text = "[" + std::to_string(i) + "]";
      if (i < levels) text += "#include \"l" + std::to_string(i + 1) + ".glsl\" tail" + std::to_string(i);
      write(name, text);
    }
  }

  temp_dir dir;

 private:
  std::string saved_app_path_;
};

}  // namespace

TEST_F(include_test, TenLevelsExpandAndAnEleventhIsRefused)
{
  write_chain(10);
  std::string expected = "[0][1][2][3][4][5][6][7][8][9][10] tail9 tail8 tail7 tail6 tail5 tail4 tail3 tail2 tail1 tail0";
  EXPECT_EQ(expand("main.glsl"), expected);
  EXPECT_EQ(log_text().find("Aborted"), std::string::npos);

  // This rewrites l10.glsl with a directive for l11.glsl, which is one level too deep and stays as
  // text.
  write_chain(11);
  EXPECT_NE(expand("main.glsl").find("[10]#include \"l11.glsl\" tail10"), std::string::npos);
  EXPECT_NE(log_text().find("Aborted #include directive because l11.glsl is part of an include-infinite loop, or "
                            "at least too many includes.\n"),
            std::string::npos);
}

TEST_F(include_test, SelfIncludeStopsAfterTenLevels)
{
  write("self.glsl", "x#include \"self.glsl\"y");
  const std::string out = expand("self.glsl");
  // The file itself and ten nested copies give eleven of each letter around the directive that was
  // refused.
  EXPECT_EQ(out, std::string(11, 'x') + "#include \"self.glsl\"" + std::string(11, 'y'));
}

// Directives that are not expanded stay in the text as written, so the
// compiler reports them.
TEST_F(include_test, DirectivesLeftAsWritten)
{
  write("a.glsl", "A");
  struct row {
    const char* text;
    const char* expanded;
    const char* logged;  // null: nothing logged
  };
  // In the second row the quote before the last a.glsl closes the name begun at open.glsl, so no
  // such file is found and the rest is plain text. The last row shows that exactly one space must
  // follow #include.
  const row rows[] = {
      {"1 #include \"gone.glsl\" 2 #include \"a.glsl\"", "1 #include \"gone.glsl\" 2 A", nullptr},
      {"#include \"a.glsl\" #include \"open.glsl #include \"a.glsl", "A #include \"open.glsl #include \"a.glsl",
       nullptr},
      {"#include \"a.glsl\" #include \"unclosed", "A #include \"unclosed",
       "Aborted #include directive because there was no closign quote.\n"},
      {"#include \"../a.glsl\"", "#include \"../a.glsl\"",
       "Aborted #include directive because ../a.glsl lies outside the shader folder.\n"},
      {"#include \"sub/../../x\"", "#include \"sub/../../x\"", "because sub/../../x lies outside"},
      {"#include \"/etc/passwd\"", "#include \"/etc/passwd\"", "because /etc/passwd lies outside"},
      {"#include \"C:a.glsl\"", "#include \"C:a.glsl\"", "because C:a.glsl lies outside"},
      {"#include \"..\\a.glsl\"", "#include \"..\\a.glsl\"", "lies outside"},
      {"#include  \"a.glsl\" #include\"a.glsl\"", "#include  \"a.glsl\" #include\"a.glsl\"", nullptr},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.text);
    // A fresh log for each row keeps an earlier row's message from deciding this one.
    xer.close();
    xer.open(dir.path() / "Log.txt", std::ios::out | std::ios::trunc);
    write("m.glsl", r.text);
    EXPECT_EQ(expand("m.glsl"), r.expanded);
    if (r.logged)
      EXPECT_NE(log_text().find(r.logged), std::string::npos);
    else
      EXPECT_EQ(log_text().find("Aborted"), std::string::npos);
  }
}

TEST_F(include_test, IncludesComeFromTheShaderFolderNotTheIncludingFile)
{
  write("sub/inner.glsl", "#include \"a.glsl\"");
  write("a.glsl", "top");
  write("sub/a.glsl", "nested");
  write("m.glsl", "#include \"sub/inner.glsl\"");
  EXPECT_EQ(expand("m.glsl"), "top");
  std::string out;
  // A missing file fails the read when it is asked for directly; a missing include only leaves its
  // directive in place.
  EXPECT_FALSE(read_shader_file("Resources/shaders/none.glsl", out));
}
