/*
 * Turns integer results into sentences and decides which folder and delete results deserve a
 * message. error_str searches one constant table that holds both system error numbers and the
 * program's own codes, which cannot collide because the latter start far higher. The two show
 * functions look only at the code they are given and share no state with the table.
 */
#include "files/file_error.h"

#include <cerrno>
#include <cstdio>

// The small codes follow Linux numbering, for instance 11 for EAGAIN and 39 for ENOTEMPTY. Rows
// may stand in any order as long as codes are unique, since the first match wins. The null-text
// row must stay last: it is what stops the search, and rows after it would never be reached.
const err_msg_rec kErrMsgs[] = {
    {err_zip_open, "We were unable to open a zip file. It may be missing or damaged"},
    {err_zip_short_read, "We were unable to read from a zip file (short-read error). It may be missing or damaged"},
    {err_zip_create, "We were unable to create a zip file"},
    {err_zip_write, "We were unable to write to a zip file. It may be missing or damaged"},
    {err_zip_fork_too_big,
     "We cannot compress a zip file because its source file resource fork is more than 2 GB. The source file is probably damaged"},
    {err_file_open_read, "We could not open a file to read from it"},
    {err_net_reconnect, "We were unable to connct to the network due to an internal reconnect error"},
    {err_net_bad_state, "We wre unable to connect to the network due to a bad state error"},
    {err_net_alloc, "We could not allocate a connection to the network"},
    {err_net_write_file, "We could not write the incoming file from the web to disk"},
    {err_net_no_server, "We could not find the server over the network"},
    {err_zip_fork_header, "Part of the downloaded zip file is corrupted (the resource fork header is bad)"},
    {1, "Operation not permitted. Perhaps you do not have access to a directory or file system"},
    {2, "No such file or directory"},
    {3, "No such process"},
    {4, "Interrupted system call"},
    {5, "Input/output error"},
    {6, "Device not configured"},
    {7, "Argument list too long"},
    {8, "Exec format error"},
    {9, "Bad file descriptor"},
    {10, "No child processes"},
    {11, "Resource temporarily unavailable"},
    {12, "Out of memory"},
    {13, "Permission denied. Perhaps you do not have access to a directory or file system"},
    {14, "Bad address"},
    {16, "Device busy"},
    {17, "File exists"},
    {18, "Cross-device link"},
    {19, "Operation not supported by device"},
    {20, "Not a directory"},
    {21, "Is a directory"},
    {22, "Invalid argument"},
    {23, "Too many open files in system"},
    {24, "Too many open files"},
    {25, "Inappropriate ioctl for device"},
    {27, "File too large"},
    {28, "No space left on device. Perhaps your hard drive is full"},
    {29, "Illegal seek"},
    {30, "The destination file system is read-only"},
    {31, "Too many links"},
    {32, "Broken pipe"},
    {33, "Numerical argument out of domain"},
    {34, "Result too large"},
    {35, "Resource deadlock avoided"},
    {36, "File name too long"},
    {37, "No locks available"},
    {38, "Function not implemented"},
    {39, "Directory not empty"},
    {84, "Wide character encoding error"},
    {0, nullptr},
};

std::string error_str(int code)
{
  // Success is answered before the search, so the end row's code 0 is never taken for a match.
  if (code == 0) return {};
  for (const err_msg_rec* m = kErrMsgs; m->text; ++m)
    if (m->code == code) return m->text;
  char buf[32];
  // Codes without a row, such as 15, come out as "Error code 15". The longest result, for the
  // lowest 32-bit int, needs 23 bytes with its null and fits.
  std::snprintf(buf, sizeof buf, "Error code %d", code);
  return buf;
}

bool show_del_err(int /*code*/) { return false; }

// EEXIST counts as success because the folder is there either way; EACCES, for example, is shown.
bool show_make_dir_err(int code) { return code != 0 && code != EEXIST; }
