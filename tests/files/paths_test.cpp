/*
 * Exercises the path helpers: set_path_to_full puts a relative path under app_path and corrects
 * its letter case from the folders on disk, set_path_to_right_dirchars turns foreign separators
 * into slashes, is_path_full recognises absolute paths, and get_OS_abs_path names the system
 * folders. The first group works on files put into a temporary install folder. The folder tests
 * point HOME at a temporary directory or unset it, and their fixture restores it afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "files/install_folder_fixture.h"
#include "files/paths.h"

namespace {

class paths_test : public install_folder_test {
 protected:
  // set_path_to_full edits its argument in place; taking the path by value gives it a copy, so
  // callers can pass literals and compare the result.
  std::string full(std::string path) const
  {
    set_path_to_full(path);
    return path;
  }
};

TEST_F(paths_test, relative_and_empty_paths_are_put_under_the_install_folder)
{
  put("Resources/a.txt");
  EXPECT_EQ(full(""), app_path);
  EXPECT_EQ(full("Resources/a.txt"), app_path + "Resources/a.txt");
  EXPECT_EQ(full("Output/not_there.txt"), app_path + "Output/not_there.txt");
}

TEST_F(paths_test, absolute_paths_are_only_case_repaired)
{
  put("Data/File.txt");
  EXPECT_EQ(full("/etc/hosts"), "/etc/hosts");
  // An absolute path gets no app_path in front, yet its wrongly cased part below the temporary
  // folder is still corrected.
  EXPECT_EQ(full(tmp.str() + "data/FILE.TXT"), tmp.str() + "Data/File.txt");
}

TEST_F(paths_test, letter_case_is_repaired_component_by_component)
{
  // This one file supplies the spelling of all three components that the rows are matched against.
  put("Resources/bitmaps/foo.png");
  struct row {
    const char* asked;
    const char* expected;
  };
  const row rows[] = {
      {"resources/BITMAPS/Foo.PNG", "Resources/bitmaps/foo.png"},
      {"RESOURCES/bitmaps/", "Resources/bitmaps/"},
      // The walk stops at the first component without an entry; the rest
      // stays as written.
      {"resources/missing/Foo.png", "Resources/missing/Foo.png"},
      {"resources/bitmaps/foo.png.bak", "Resources/bitmaps/foo.png.bak"},
      // Empty components of a doubled "/" are passed over.
      {"resources//BITMAPS//foo.PNG", "Resources//bitmaps//foo.png"},
  };
  for (const row& r : rows) EXPECT_EQ(full(r.asked), app_path + r.expected) << r.asked;
}

TEST_F(paths_test, an_existing_spelling_is_kept_and_an_ambiguous_one_takes_a_listed_entry)
{
  put("Tex/Foo.png", "upper");
  put("Tex/foo.png", "lower");
  EXPECT_EQ(full("Tex/foo.png"), app_path + "Tex/foo.png");
  EXPECT_EQ(full("Tex/Foo.png"), app_path + "Tex/Foo.png");
  // "FOO.png" matches neither file exactly and both when case is ignored. Directory listing order
  // is not fixed, so either spelling is accepted.
  const std::string picked = full("tex/FOO.png");
  EXPECT_TRUE(picked == app_path + "Tex/Foo.png" || picked == app_path + "Tex/foo.png") << picked;
}

TEST_F(paths_test, no_repair_while_case_sensitivity_is_off)
{
  put("Resources/a.txt");
  g_case_sensitive = 0;
  const std::string result = full("resources/A.TXT");
  // The flag is global, so it goes back to 1 before anything else uses paths.
  g_case_sensitive = 1;
  EXPECT_EQ(result, app_path + "resources/A.TXT");
}

TEST_F(paths_test, long_paths_are_repaired_without_overflow)
{
  // Ten characters are added per round, so the loop stops at 700 and the leaf makes 708. Each
  // component stays short; only the whole path is long.
  std::string rel;
  while (rel.size() < 700) rel += "SubFolder/";
  rel += "Leaf.txt";
  put(rel);
  std::string asked = rel;
  // tolower is undefined for negative values other than EOF, hence the step through unsigned char.
  for (char& c : asked) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(full(asked), app_path + rel);
}

TEST(paths, dirchars_become_slashes)
{
  struct row {
    const char* in;
    const char* out;
  };
  // Characters are replaced one for one and runs are not merged: in "C:\x" the colon and the
  // backslash each become a slash, giving "C//x".
  const row rows[] = {{"Pack\\obj\\thing.obj", "Pack/obj/thing.obj"},
                      {"Pack:obj:thing.obj", "Pack/obj/thing.obj"},
                      {"C:\\x", "C//x"},
                      {"a//b", "a//b"},
                      {"", ""}};
  for (const row& r : rows) {
    std::string p = r.in;
    set_path_to_right_dirchars(p);
    EXPECT_EQ(p, r.out) << r.in;
  }
}

TEST(paths, full_paths_start_with_a_slash)
{
  EXPECT_TRUE(is_path_full("/"));
  EXPECT_TRUE(is_path_full("/etc/hosts"));
  EXPECT_FALSE(is_path_full(""));
  EXPECT_FALSE(is_path_full("Resources/"));
  EXPECT_FALSE(is_path_full("C:/x"));
}

// Each test runs in its own process, so changing HOME stays inside it.
class os_folder_test : public ::testing::Test {
 protected:
  os_folder_test()
  {
    // The value is copied at once, because a later setenv may invalidate the pointer from getenv.
    // had_home_ keeps an unset HOME apart from an empty one, so the destructor can restore either
    // state.
    if (const char* h = std::getenv("HOME")) saved_home_ = h, had_home_ = true;
  }
  ~os_folder_test() override
  {
    if (had_home_)
      setenv("HOME", saved_home_.c_str(), 1);
    else
      unsetenv("HOME");
  }
  temp_dir home;

 private:
  std::string saved_home_;
  bool had_home_ = false;
};

TEST_F(os_folder_test, folders_by_kind)
{
  const std::string h = home.path().string();
  setenv("HOME", h.c_str(), 1);
  const std::pair<os_dir_type, std::string> rows[] = {
      {os_dir_home, h + "/"}, {os_dir_docs, h + "/"}, {os_dir_temp, "/tmp/"}, {os_dir_prefs, h + "/.zarvex/"}};
  for (const auto& [kind, expected] : rows) {
    // The old text shows that a known kind replaces the string rather than appending to it.
    std::string out = "previous";
    get_OS_abs_path(kind, out);
    EXPECT_EQ(out, expected) << kind;
  }
  struct stat st {};
  // The temporary home starts without this folder, so asking for os_dir_prefs in the loop must
  // have created it.
  ASSERT_EQ(stat((h + "/.zarvex").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));

  std::string out = "previous";
  // A value outside the known kinds leaves the output string untouched.
  get_OS_abs_path(static_cast<os_dir_type>(9), out);
  EXPECT_EQ(out, "previous");
}

TEST_F(os_folder_test, without_home_the_home_kinds_change_nothing)
{
  unsetenv("HOME");
  for (os_dir_type kind : {os_dir_home, os_dir_docs, os_dir_prefs}) {
    std::string out = "previous";
    get_OS_abs_path(kind, out);
    EXPECT_EQ(out, "previous") << kind;
  }
  // The temp folder does not depend on HOME and is still delivered.
  std::string out;
  get_OS_abs_path(os_dir_temp, out);
  EXPECT_EQ(out, "/tmp/");
}

TEST_F(os_folder_test, program_folder_and_file)
{
  std::string folder, file;
  get_OS_abs_path(os_dir_app, folder);
  get_OS_abs_path(os_dir_app_file, file);
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // rfind with position 0 can match only at the start, which makes this a prefix check: the
  // program file lies in the program folder.
  EXPECT_EQ(file.rfind(folder, 0), 0u) << file;
  EXPECT_NE(file.find("test_files"), std::string::npos) << file;
}

}  // namespace
