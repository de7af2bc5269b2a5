#pragma once
// Texts for the int results of the file and archive operations: 0 is
// success, small numbers are the operating system's error numbers, and the
// program's own codes start at 20001.
#include <string>

// The program's own result codes.
inline constexpr int err_zip_open = 20001;
inline constexpr int err_zip_short_read = 20002;
inline constexpr int err_zip_create = 20003;
inline constexpr int err_zip_write = 20004;
inline constexpr int err_zip_fork_too_big = 20005;
inline constexpr int err_file_open_read = 20006;
inline constexpr int err_net_reconnect = 20007;
inline constexpr int err_net_bad_state = 20008;
inline constexpr int err_net_alloc = 20009;
inline constexpr int err_net_write_file = 20010;
inline constexpr int err_net_no_server = 20011;
inline constexpr int err_zip_fork_header = 20012;
inline constexpr int err_exe_not_mz = 20013;  // no "MZ" at the start of an executable
inline constexpr int err_exe_not_pe = 20014;  // the "MZ" block points to no "PE" header

// One code and its text; the table ends with a null text.
struct err_msg_rec {
  int code;
  const char* text;
};
extern const err_msg_rec kErrMsgs[];

// The sentence for a code: empty for 0, "Error code %d" for codes the
// table does not hold.
std::string error_str(int code);

// Whether a result of deleting a file is worth showing the user: never.
bool show_del_err(int code);

// Whether a result of creating a folder is worth showing: not for success
// nor for a folder that already exists.
bool show_make_dir_err(int code);
