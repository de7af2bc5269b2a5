#pragma once
// Starting the real programs of the assembled install folder from a test
// and reading what they leave there.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The install folder the run starts its programs from: the build's, or
// when the suite runs end-to-end tests side by side the copy of the lane
// this test was given (tests/e2e/lanes.cmake), so that no two runs share a
// log or a preference file.
inline std::string e2e_install_dir()
{
  const char* lane = std::getenv("ZV_E2E_INSTALL_DIR");
  return lane != nullptr && *lane != '\0' ? std::string(lane) + "/" : std::string(ZV_INSTALL_DIR) + "/";
}
inline const std::string install_dir = e2e_install_dir();

// Two UDP ports of the loopback address that nothing holds at the moment
// (both sockets are open at once, so the two differ).
inline std::pair<unsigned short, unsigned short> free_udp_ports()
{
  unsigned short ports[2] = {0, 0};
  int fds[2] = {-1, -1};
  for (int i = 0; i < 2; ++i) {
    fds[i] = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (fds[i] >= 0 && bind(fds[i], reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(fds[i], reinterpret_cast<sockaddr*>(&a), &n) == 0)
      ports[i] = ntohs(a.sin_port);
  }
  for (int fd : fds)
    if (fd >= 0) close(fd);
  return {ports[0], ports[1]};
}

inline std::string read_file(const std::string& path)
{
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Start options that leave out the scenery no window or radio check needs:
// trees, objects, roads, shadows, animals and ships, and the costlier
// shading. In the software renderer they cost most of a frame.
inline std::vector<std::string> plain_scenery_options()
{
  return {"--pref:renopt_for_05=0",      "--pref:renopt_obj_06=0",       "--pref:renopt_vec_03=0",
          "--pref:renopt_lod_50=0",      "--pref:renopt_wat_05=0",       "--pref:renopt_shadows_06=0",
          "--pref:renopt_per_pix_liting=0", "--pref:renopt_bump_maps=0", "--pref:renopt_detail_textures=0",
          "--pref:renopt_deer_birds=0",  "--pref:renopt_boats=0"};
}

// Start options for the smallest window the simulator opens, 640 × 600, for
// a run whose checks read no pixels laid out for the default 1024 × 768:
// the software renderer's frames cost in proportion to their pixels.
inline constexpr int small_window_dx = 640, small_window_dy = 600;
inline std::vector<std::string> small_window_options()
{
  return {"--pref:_x_res_wind_ALL=" + std::to_string(small_window_dx),
          "--pref:_y_res_wind_ALL=" + std::to_string(small_window_dy)};
}

// The simulator's preference files and start override in the install
// folder, put back as they were when the test ends: the program writes its
// preferences as it quits, and a run that opened another aircraft or
// switched a setting off would otherwise start the next test's run so.
// The files as they were are also kept on disk until then, so a test that
// was killed before it could put them back (a time-out) is mended by the
// next one, instead of its settings leaking into every later run.
class saved_sim_prefs {
 public:
  saved_sim_prefs()
  {
    if (std::filesystem::exists(keep_dir)) restore_from_disk();
    std::filesystem::create_directories(keep_dir);
    for (const char* name : names) {
      const std::string path = folder + name;
      if (std::filesystem::exists(path)) {
        kept_.emplace_back(path, std::optional(read_file(path)));
        std::filesystem::copy_file(path, keep_dir + name);
      } else {
        kept_.emplace_back(path, std::nullopt);
      }
    }
    std::ofstream(keep_dir + complete_mark);
    // A start with no preference files at all flies the camera in from
    // 40 km first, until a view is chosen: whether a run saw that would
    // hang on which runs went before it. Every run starts as a returning
    // user's; the file goes again when the test ends.
    const std::string screen_res = folder + "Zarvex Screen Res.prf";
    if (!std::filesystem::exists(screen_res)) std::ofstream(screen_res) << "I\n10 version\n_prefs_found 1\n";
  }
  ~saved_sim_prefs()
  {
    for (const auto& [path, text] : kept_) {
      if (text)
        std::ofstream(path, std::ios::binary) << *text;
      else
        std::filesystem::remove(path);
    }
    std::filesystem::remove_all(keep_dir);
  }

  static inline const std::string folder = install_dir + "Output/preferences/";
  static constexpr const char* names[] = {"Zarvex.prf", "Zarvex Calibration.prf", "Zarvex Binary.prf",
                                          "Zarvex Screen Res.prf", "Zarvex Keys.prf", "goodway.txt"};

 private:
  static inline const std::string keep_dir = install_dir + "Output/e2e kept preferences/";
  static constexpr const char* complete_mark = "kept";

  // A keeping that was not finished says nothing of the files: they stay.
  static void restore_from_disk()
  {
    if (std::filesystem::exists(keep_dir + complete_mark))
      for (const char* name : names) {
        const std::string kept = keep_dir + name, path = folder + name;
        if (std::filesystem::exists(kept))
          std::filesystem::copy_file(kept, path, std::filesystem::copy_options::overwrite_existing);
        else
          std::filesystem::remove(path);
      }
    std::filesystem::remove_all(keep_dir);
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

// While it lives, the simulator starts at the default airport in the noon
// sun (the default start is in the evening), through the start-override
// file of the install folder's preferences.
class noon_start {
 public:
  noon_start()
  {
    std::filesystem::create_directories(install_dir + "Output/preferences");
    std::ofstream(file_) << "KSEA\n0\n0\n72540\n90\n";
  }
  ~noon_start() { std::filesystem::remove(file_); }
  noon_start(const noon_start&) = delete;
  noon_start& operator=(const noon_start&) = delete;

 private:
  const std::string file_ = install_dir + "Output/preferences/goodway.txt";
};

// A program started on the display, killed if the test ends early.
class running_program {
 public:
  // With an output path, the program's standard output goes to that file.
  running_program(const std::string& name, const std::vector<std::string>& args, const std::string& output = "")
  {
    // Everything the child needs is made before the fork: the test's other
    // threads may hold the allocator's lock at that moment.
    const std::string path = install_dir + name;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // Mesa's software sampler filters anisotropically at a small fraction of
    // a frame per second over the scenery's ground (and blurs menu text), so
    // the simulator runs here with plain filtering, whatever a preference
    // file left behind by another run says.
    static const std::string plain_filtering = "--no_aniso_filtering";
    if (name == "Zarvex") argv.push_back(const_cast<char*>(plain_filtering.c_str()));
    // Nor does it take the default network ports, which a simulator of a
    // run beside it (or of another suite on the machine) may hold: the
    // second one to start would come up with a warning over its window.
    std::vector<std::string> ports;
    bool own_ports = false;
    for (const std::string& a : args) own_ports = own_ports || a.rfind("--pref:_rcv_port=", 0) == 0;
    if (name == "Zarvex" && !own_ports) {
      const auto [rcv, snd] = free_udp_ports();
      ports = {"--pref:_rcv_port=" + std::to_string(rcv), "--pref:_snd_port=" + std::to_string(snd)};
    }
    for (std::string& p : ports) argv.push_back(p.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = environment_with_leak_detection();
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      if (!output.empty()) {
        const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) dup2(fd, STDOUT_FILENO);
      }
      execve(path.c_str(), argv.data(), envp.data());
      _exit(127);
    }
  }
  ~running_program()
  {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool exited() const { return exited_; }
  // Exit status once the program has ended, -1 while it runs or when it died.
  bool poll_exit(int& status)
  {
    int raw = 0;
    if (waitpid(pid_, &raw, WNOHANG) != pid_) return false;
    pid_ = -1;
    exited_ = true;
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return true;
  }

 private:
  // A clean exit must give status 0 in the sanitizer build with leak
  // detection on, whatever the test's environment asks; the last option wins.
  static std::vector<std::string> environment_with_leak_detection()
  {
    const std::string key = "ASAN_OPTIONS=";
    std::vector<std::string> env;
    std::string asan = key;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (entry.rfind(key, 0) == 0)
        asan = entry + ":";
      else
        env.push_back(entry);
    }
    env.push_back(asan + "detect_leaks=1");
    return env;
  }

  pid_t pid_ = -1;
  bool exited_ = false;
};

