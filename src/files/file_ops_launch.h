#pragma once
// Starting another program in place of this one.
#include <string>

// Starts the program (its path made full; one trailing "/" removed) with
// the arguments "-path" and args, or none when args is empty, then ends
// this process with status 1 (after the orderly shut-down with saving when
// quit is nonzero). Returns only when the process could not be forked,
// with the error number. The program is run directly, never through a
// shell, so args reaches it as one argument whatever it holds.
int launch_app(const std::string& program, const std::string& args, int quit);
