#pragma once
// The folder part of a file path, for files that name other files relative
// to their own folder.
#include <string>

// Sets folder to path up to and including its last '/' (one trailing '/'
// of a path of three or more characters is skipped first); empty when there
// is none. Touches only its arguments.
void get_path_with_path(std::string& folder, const std::string& path);
