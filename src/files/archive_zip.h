#pragma once
// Unpacking zip archives. Results are 0, the operating system's error
// number, a code of files/file_error.h (20001 the archive cannot be opened,
// 20002 an entry was not read in full) or minizip's own negative code (for
// example -105 for a CRC mismatch).
#include <unzip.h>

#include <cstddef>
#include <string>
#include <vector>

// Unpacks a zip archive into out_folder: folder entries are created (one
// level each, so they must come before their contents), files written,
// symbolic links made. Entries under "__MACOSX", and entries or link texts
// that would lead outside out_folder, are skipped. When first_name is given
// it receives the stored name of the first entry; with use_name set every
// file is written as out_folder + the string first_name held on entry.
// A failure part-way keeps what was written so far. No entry may unpack
// to more than max_entry_size bytes, the caller's limit for the kind of
// file the archive carries (files/archive_limits.h); one that claims or
// brings more gives 20002.
int zip_to_file(const std::string& zip_path, const std::string& out_folder, std::string* first_name, int use_name,
                std::size_t max_entry_size);

// Writes the entry the archive is positioned on as a regular file at
// target, with the entry's permission bits and date when it stores any.
int unzip_file(unzFile zip, const std::string& target, const unz_file_info64& info, std::size_t max_size);

// Makes a symbolic link at target whose text is the entry's content.
int unzip_symlink(unzFile zip, const std::string& target, const unz_file_info64& info, std::size_t max_size);

// Reads the entry the archive is positioned on into bytes and closes it,
// which checks its CRC. An entry whose header claims more than max_size
// bytes gives 20002 before anything is read or allocated. Nor is the claim
// trusted for the read: bytes grow with the data that really comes, and
// data that stops short of the claim or goes on past it gives 20002. On a
// failure bytes hold what had come.
int unzip_read_current(unzFile zip, const unz_file_info64& info, std::size_t max_size, std::vector<char>& bytes);
