#pragma once
// The pilot logbook.
class book_class {
 public:
  // Reads (0) or writes (1) the logbook file.
  void log_io(int mode);
};

extern book_class book;
