#pragma once
// Unpacking 7z archives. Results are 0, the operating system's error number
// or a code of files/file_error.h: 20001 when the archive cannot be opened,
// its list of entries is damaged or its header goes beyond the limits of
// files/archive_7z_header.h (logged with the reason), 20002 when an entry's
// data cannot be decoded in full, 20004 when an unpacked file is not
// written in full.
#include <cstddef>
#include <string>

// Unpacks the single entry of an archive into a new buffer from malloc,
// which the caller releases with free. Both pointers are null on failure;
// an archive holding anything but exactly one entry gives 20001. An entry
// that would unpack to more than max_size bytes (the caller's limit for
// the kind of file) gives 20002 and is never allocated in full; the buffer
// grows with the data read, whatever size the entry's header states.
int p7z_to_mem(const std::string& path, char** begin, char** end, std::size_t max_size);

// Unpacks every file of an archive into out_folder, whose sub-folders must
// exist already (folder entries create nothing). With use_name set the
// file is written as out_folder + *name; when name is given it receives the
// full path of each file written. Entries that would land outside
// out_folder, and entries that are not plain files, are skipped. An entry
// that would unpack to more than max_entry_size bytes gives 20002, as
// p7z_to_mem, and stops the unpacking.
int p7z_to_file(const std::string& path, const std::string& out_folder, std::string* name, int use_name,
                std::size_t max_entry_size);
