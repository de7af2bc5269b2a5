#pragma once
// Patching the header of a Windows executable.
#include <string>

// Sets the large-address-aware bit in the PE file header. 0, the error
// number, 5 for a short read or write, err_exe_not_mz or err_exe_not_pe.
int make_file_large_address_aware(const std::string& path);
