#include "windows/book.h"

book_class book;

// No flight is logged yet, so there is nothing to read or write.
void book_class::log_io(int) {}
