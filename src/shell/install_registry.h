#pragma once
// The per-user list of install folders ("~/.zarvex/zarvex_install.txt"),
// shared by the three programs and every install of this user, so the
// updater can find each copy. Lines are only ever appended.
#include <ostream>
#include <string>

inline const std::string install_registry_name = "zarvex_install.txt";

// Appends install_folder to the list unless a line already equals it
// byte for byte. Problems are reported as the log's warning lines on log.
void MACIBM_register_install(const std::string& install_folder, std::ostream& log);
