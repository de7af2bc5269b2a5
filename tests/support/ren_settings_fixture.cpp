/*
 * Writes a generated settings file into a throwaway install folder and runs REN_init_settings on
 * it, so tests get the tables the real reader builds.
 */
#include "support/ren_settings_fixture.h"

#include <algorithm>

#include "render/ren_settings.h"
#include "shell/shell_globals.h"
#include "support/temp_dir.h"

namespace {

// Puts app_path back even when the reader ends through a fatal alert.
class app_path_swap {
 public:
  explicit app_path_swap(const std::string& path) : saved_(app_path) { app_path = path; }
  ~app_path_swap() { app_path = saved_; }
  app_path_swap(const app_path_swap&) = delete;
  app_path_swap& operator=(const app_path_swap&) = delete;

 private:
  std::string saved_;
};

}  // namespace

std::string settings_file_text(const std::string& body) { return "I\n1000 version\nSETTINGS\n\n" + body; }

std::string plain_settings_body(int max, const std::vector<std::string>& left_out)
{
  std::string body;
  for (const char* key : g_setting_names) {
    // A key in left_out loses both its SETTING and its SETTING_NAME line.
    if (std::find(left_out.begin(), left_out.end(), key) != left_out.end()) continue;
    body += std::string("SETTING DRAW CHECK ") + key + " " + std::to_string(max) + "\nSETTING_NAME " + key + "\n";
  }
  return body;
}

void read_settings_text(const std::string& body)
{
  const temp_dir dir;
  dir.write("Resources/settings.txt", settings_file_text(body));
  // Declared after dir, so it is destroyed first: app_path has its old value back before the
  // folder is removed.
  const app_path_swap swap(dir.str());
  REN_init_settings();
}
