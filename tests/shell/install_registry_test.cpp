/*
 * Runs MACIBM_register_install against a real registry file below a temporary HOME. A test creates
 * its temp_dir, points HOME at it with home_override, makes the call with a string stream as the
 * log, and then compares the file's bytes or the warning text. home_override is declared after
 * temp_dir, so HOME is put back before the folder object goes away.
 */
#include "shell/install_registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "support/temp_dir.h"

namespace {

// Points HOME at a temporary folder for one test and puts it back after.
class home_override {
 public:
  explicit home_override(const char* home)
  {
    // Copied into a string because the setenv below may invalidate the pointer from getenv. If
    // HOME was not set, old_ stays empty and the destructor unsets it again; an empty but set HOME
    // comes back as set.
    if (const char* old = std::getenv("HOME")) old_ = old;
    if (home)
      setenv("HOME", home, 1);
    else
      unsetenv("HOME");
  }
  ~home_override()
  {
    if (old_)
      setenv("HOME", old_->c_str(), 1);
    else
      unsetenv("HOME");
  }

 private:
  std::optional<std::string> old_;
};

std::string read_all(const std::filesystem::path& p)
{
  // A file that cannot be opened reads as an empty string, so a missing registry fails the
  // comparison with its expected text.
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(install_registry, creates_the_file_with_one_line)
{
  temp_dir home;
  home_override h(home.path().c_str());
  std::ostringstream log;
  MACIBM_register_install("/opt/zv/", log);
  EXPECT_EQ(read_all(home.path() / ".zarvex" / "zarvex_install.txt"), "/opt/zv/\n");
  EXPECT_EQ(log.str(), "");
}

TEST(install_registry, appends_only_folders_not_listed_byte_for_byte)
{
  struct registry_case {
    const char* name;
    std::string before;
    std::string after;
  };
  // Each row registers /opt/zv/ once. The CRLF row must stay unchanged, so a trailing carriage
  // return does not make a listed folder new. The 3000-character row gains just one line, so a
  // long line must not be taken for several.
  const registry_case cases[] = {
      {"listed", "/a/\n/opt/zv/\n", "/a/\n/opt/zv/\n"},
      {"listed_with_crlf", "/opt/zv/\r\n", "/opt/zv/\r\n"},
      {"other_case_is_new", "/OPT/ZV/\n", "/OPT/ZV/\n/opt/zv/\n"},
      {"prefix_is_not_equal", "/opt/zv/x/\n", "/opt/zv/x/\n/opt/zv/\n"},
      {"over_long_line_is_not_equal", std::string(3000, 'q') + "\n", std::string(3000, 'q') + "\n/opt/zv/\n"},
  };
  for (const registry_case& c : cases) {
    SCOPED_TRACE(c.name);
    temp_dir home;
    home_override h(home.path().c_str());
    home.write(".zarvex/zarvex_install.txt", c.before);
    std::ostringstream log;
    MACIBM_register_install("/opt/zv/", log);
    EXPECT_EQ(read_all(home.path() / ".zarvex" / "zarvex_install.txt"), c.after);
  }
}

TEST(install_registry, without_home_warns_and_writes_nothing)
{
  // Null takes the unsetenv branch, which is not the same as an empty HOME.
  home_override h(nullptr);
  std::ostringstream log;
  MACIBM_register_install("/opt/zv/", log);
  EXPECT_EQ(log.str(),
            "WARNING: I was unable to register this copy of Zarvex; the Zarvex updater may not be able to find and "
            "update Zarvex!  (I could not locate the user's preferences folder.)\n");
}

TEST(install_registry, unwritable_registry_warns_with_its_path)
{
  temp_dir home;
  home_override h(home.path().c_str());
  // A folder in the file's place cannot be opened for appending.
  std::filesystem::create_directories(home.path() / ".zarvex" / "zarvex_install.txt");
  std::ostringstream log;
  MACIBM_register_install("/opt/zv/", log);
  // No slash is added before .zarvex because home.str() already ends in one.
  EXPECT_EQ(log.str(), "WARNING: I could not write to the file " + home.str() +
                           ".zarvex/zarvex_install.txt to register this copy of Zarvex for the Zarvex updater.\n");
}
