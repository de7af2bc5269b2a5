#pragma once
// Operating-system errors of critical sections and of thread creation leave
// the program in a state nothing can recover from, so they are all fatal.

// Raises the crash alert naming the failing call and its error number;
// `check_line` is the line of the failing check. Does not return to the
// caller (off the main thread the calling thread ends).
void UTL_thread_os_error(const char* first_line, int err, int check_line);
