#pragma once
// The program's own layer over the file system. Paths are relative to the
// install folder (or absolute) and are made full here, never by the
// caller; folder paths end with "/". Results are 0 for success, otherwise
// the operating system's error number or a code of files/file_error.h.
#include <cstdint>
#include <string>

// The path made absolute (and its letter case repaired); the caller's
// string is left alone.
std::string full_path_of(std::string path);

// The text up to and including the last "/" before the final component;
// a trailing "/" of a path longer than two bytes does not count, so
// "a/b/c/" and "a/b/c" both give "a/b/". Empty when there is no "/".
std::string path_folder_part(const std::string& path);

// Creates one folder (mode 0755 before the umask); parents are not made.
int make_folder(const std::string& path);

// Unlinks a file, or removes an empty folder when the path ends with "/".
int delete_file(const std::string& path);

// Copies one file's bytes, then its permission bits.
int copy_file(const std::string& source, const std::string& destination);

// Renames folder + old_name to folder + new_name.
int rename_file(const std::string& folder, const std::string& old_name, const std::string& new_name);

// Whether the path names a folder (links followed); one trailing "/" is allowed.
bool dir_exists(const std::string& path);

// Whether the path exists and is not a folder.
bool file_exists(const std::string& path);

// Size and free space (super-user reserve included) of the file system
// holding the path's folder; either pointer may be null.
int get_free_space(const std::string& path, uint64_t* total, uint64_t* free);
