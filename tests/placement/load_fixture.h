#pragma once
// An install folder for whole loads: the repository's aircraft, airfoils
// and resources linked into a temporary folder (so tests can add files of
// their own beside them, and remove what they must miss), the global slots sized, the report and the log
// captured, alerts caught, and the network and preference state that a
// load touches given back afterwards.
#include <filesystem>
#include <string>
#include <vector>

#include "design_fixture.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "shell/shell_globals.h"
#include "support/alert_catcher.h"
#include "support/repo_install.h"
#include "support/temp_dir.h"
#include "veh/veh.h"

inline const std::string pipit_path = "Aircraft/General Aviation/Pipit 4/Pipit 4.acf";

class load_fixture {
 public:
  load_fixture()
  {
    for (const char* d : {"Aircraft", "Airfoils", "Resources"}) mirror(repo_install() / d, install_.path() / d, 2);
    // The sounds are made at build time into the assembled install folder.
    std::filesystem::create_directory_symlink(std::filesystem::path(ZV_INSTALL_DIR) / "Resources/sounds",
                                              install_.path() / "Resources/sounds");
    app_path = install_.str();
    veh.resize(flt.size());
    for (std::size_t s = 0; s < veh.size(); ++s) veh[s].veh_clear(static_cast<int>(s));
  }
  ~load_fixture()
  {
    app_path = app_path_was_;
    veh.resize(veh_count_was_);
    for (std::size_t s = 0; s < flt.size(); ++s) flt[s] = flt_was_[s];
    stg.num_acf = num_acf_was_;
    inet.in_use = in_use_was_;
    inet.send_tap = nullptr;
    for (auto& ip : inet.snd_ip_str) ip[0] = 0;
  }
  load_fixture(const load_fixture&) = delete;
  load_fixture& operator=(const load_fixture&) = delete;

  // Writes a file into the install folder; its install-relative path.
  std::string add_file(const std::string& rel, const std::string& contents)
  {
    install_.write(rel, contents);
    return rel;
  }

  captured_streams streams;
  alert_catcher alerts;

 private:
  // Real folders down to depth, links to the repository's entries below,
  // so that files a test adds never land in the repository.
  static void mirror(const std::filesystem::path& from, const std::filesystem::path& to, int depth)
  {
    std::filesystem::create_directories(to);
    for (const auto& e : std::filesystem::directory_iterator(from)) {
      if (e.is_directory() && depth > 1)
        mirror(e.path(), to / e.path().filename(), depth - 1);
      else if (e.is_directory())
        std::filesystem::create_directory_symlink(e.path(), to / e.path().filename());
      else
        std::filesystem::create_symlink(e.path(), to / e.path().filename());
    }
  }

  temp_dir install_;
  std::string app_path_was_ = app_path;
  std::size_t veh_count_was_ = veh.size();
  std::vector<flt_class> flt_was_{flt.begin(), flt.end()};
  int num_acf_was_ = stg.num_acf;
  decltype(inet.in_use) in_use_was_ = inet.in_use;
};

// The text of a file of the repository's install folder.
inline std::string repo_file(const std::string& rel)
{
  std::ifstream in(repo_install() / rel, std::ios::binary);
  std::stringstream t;
  t << in.rdbuf();
  return t.str();
}
