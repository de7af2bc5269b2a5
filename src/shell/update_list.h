#pragma once
// The update server list "server_list_10.txt": the newest final and beta
// versions and where their installers are, and what the version window
// makes of them for the running program.
#include <string>

// Host and path of an installer archive; both empty when the list names
// none (or names one the HTTP client could not fetch).
struct update_installer {
  std::string host;
  std::string path;
};

// The version window's state that lives for the whole run; names as the
// window uses them.
struct about_state {
  int version_str_found = 0;  // a list with a "FINAL" line has been read
  std::string version_str_net;
  std::string version_str_net_beta;
  int version_final = -1;
  int version_beta = -1;
  int is_beta = 0;
  int is_latest = 1;
  std::string installer_server;
  std::string installer_path;
  std::string err_msg;
  int ins_state = 0;  // 0 nothing known, 1 update offered, 2 downloading, 4 message shown
};

inline constexpr const char* server_list_name = "server_list_10.txt";

// Reads the list at path into st and the two installers (kept for this read
// only). A file that is missing or whose header is not text version 820
// "SERVERS" is not read; st is then left as it was.
void UPD_read_server_list(const std::string& path, about_state& st, update_installer& beta,
                          update_installer& final_inst);

// Decides, from what the list gave, whether an update is on offer to the
// program of version `running`, and sets is_latest, is_beta, the installer
// on offer, ins_state and err_msg. site is the web-site name for messages.
void UPD_evaluate(about_state& st, const update_installer& beta, const update_installer& final_inst, int running,
                  const std::string& site);
