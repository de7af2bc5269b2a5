#pragma once
// Unpacking zip archives. Results are 0, the operating system's error
// number, a code of files/file_error.h (20001 the archive cannot be opened,
// 20002 an entry was not read in full) or minizip's own negative code (for
// example -105 for a CRC mismatch).
#include <unzip.h>

#include <string>

// Unpacks a zip archive into out_folder: folder entries are created (one
// level each, so they must come before their contents), files written,
// symbolic links made. Entries under "__MACOSX", and entries or link texts
// that would lead outside out_folder, are skipped. When first_name is given
// it receives the stored name of the first entry; with use_name set every
// file is written as out_folder + the string first_name held on entry.
// A failure part-way keeps what was written so far.
int zip_to_file(const std::string& zip_path, const std::string& out_folder, std::string* first_name, int use_name);

// Writes the entry the archive is positioned on as a regular file at
// target, with the entry's permission bits and date when it stores any.
int unzip_file(unzFile zip, const std::string& target, const unz_file_info64& info);

// Makes a symbolic link at target whose text is the entry's content.
int unzip_symlink(unzFile zip, const std::string& target, const unz_file_info64& info);
