#pragma once
// Install-relative paths made absolute, letter case repaired for file names
// written on case-insensitive systems, and the system folders by kind.
#include <string>

#include "files/case_sensitivity.h"
#include "shell/shared_constants.h"

// System folders for get_OS_abs_path; the values are fixed.
enum os_dir_type : int {
  os_dir_app = 0,       // the install folder, ending in "/"
  os_dir_app_file = 1,  // the running executable itself
  os_dir_home = 2,      // "HOME" + "/"
  os_dir_docs = 3,      // "HOME" + "/" as well
  os_dir_temp = 4,      // "/tmp/"
  os_dir_prefs = 5      // "HOME" + "/.zarvex/", created when missing
};

// The per-user folder under the home folder.
inline const std::string user_folder_name = ".zarvex/";

// Prefixes a relative path (an empty one included) with app_path, then,
// while g_case_sensitive is set, repairs its letter case. Never fails.
void set_path_to_full(std::string& path);

// Turns every "\" and ":" into "/"; nothing else changes.
void set_path_to_right_dirchars(std::string& path);

// True when the path is not empty and starts with "/".
bool is_path_full(const std::string& path);

// Replaces out with the folder of the given kind; kinds needing "HOME" leave
// out unchanged when it is not set, as does an unknown kind.
void get_OS_abs_path(os_dir_type kind, std::string& out);

// Repairs the letter case of the zero-terminated absolute path in place,
// component by component, stopping at the first folder it cannot open or the
// first component with no entry. Never changes the length of the text.
void findPath(char* path);
