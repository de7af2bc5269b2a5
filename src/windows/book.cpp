#include "windows/book.h"

#include "sim/xtim.h"

book_class book;

// No flight is logged yet, so there is nothing to read or write.
void book_class::log_io(int) {}

void book_class::log_build() { flight_time += xtim.frame_period; }
