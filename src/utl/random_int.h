#pragma once
// Random integers from the C library's process-wide generator, which the
// shell seeds at start-up. Safe from any thread; the sequence is shared by
// all threads and not repeatable per thread.

// A random int from lo to hi, both included. lo == hi returns lo without
// drawing; hi below lo is a program error and raises a crash alert.
int int_rand(int lo, int hi);
