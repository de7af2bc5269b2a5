#pragma once
// Copying and deleting whole folder trees. Names beginning with "." are
// never listed, so they are neither copied nor deleted.
#include <string>

// Copies a file, or a folder with everything listed in it. Stops at the
// first failure and keeps what was copied so far.
int copy_file_recursive(const std::string& source, const std::string& destination);

// Deletes a folder tree; the folder path must end with "/". Stops at the
// first failure. Links inside the tree are removed, never followed.
int recursive_delete_folder(const std::string& folder);
