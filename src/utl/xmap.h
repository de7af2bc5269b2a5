#pragma once
// The one way files are read: the file (or a stretch of it) is mapped
// read-only into memory, never copied, and scanned with a cursor. No scanner
// ever looks at a byte at or past `end`. A scanner belongs to one thread.
#include <string>

class xmap_class {
 public:
  // Opens at once unless path is empty. offset and length pick a stretch of
  // the file; length 0 means up to the end.
  explicit xmap_class(const std::string& path = std::string(), int offset = 0, int length = 0);
  ~xmap_class();
  xmap_class(const xmap_class&) = delete;
  xmap_class& operator=(const xmap_class&) = delete;

  // (Re)opens on a file relative to the install folder, an absolute path or
  // a "RESOURCE:" name; returns begin, null when nothing could be mapped.
  const char* retry(const std::string& path, int offset = 0, int length = 0);
  // Releases the block and the file; path and swap are kept.
  void close();

  // File offsets are mapped rounded down to this (the page size).
  static void set_granularity(int g) { granularity = g; }

  // Checks the common header (type 10001 text, 10000 binary) against a
  // 0-ended list of accepted versions and an optional type word; returns the
  // version, 0 when rejected. The cursor is then on the body.
  int check_file(int type, const int* versions, const char* type_word = nullptr,
                 std::string* copyright = nullptr);

  // Copies the next n bytes to dst; with swap set every whole 4-byte word
  // of the copy is byte-reversed. Reading past the end is fatal.
  void read_n_rev(void* dst, long n);

  int TXT_int_scan();
  double TXT_dob_scan();
  float TXT_flt_scan();
  double TXT_dob_scan_sci();
  // The next word into *out (null: skip it).
  void TXT_str_scan_space(std::string* out = nullptr);
  // The rest of the line into *out (null: skip it), then on to the first
  // non-blank byte of the next non-empty line.
  void TXT_str_scan_eoln(std::string* out = nullptr);
  // 1 and past the word when the next word is `word`, ended by a blank, or a
  // line end / the end of the data with line_end_ok, or the byte extra.
  int TXT_str_scan_match(const char* word, int line_end_ok = 0, char extra = 0);

  int TXT_line_num() const;
  // The path, line number and text of the current line, to the log.
  void TXT_xer_line() const;

  // True when the cursor has no byte left in front of it.
  bool at_end() const { return cur == nullptr || cur >= end; }

  int swap = 0;
  std::string path;
  const char* begin = nullptr;
  const char* cur = nullptr;
  const char* end = nullptr;
  int fd = -1;
  int is_resource = 0;

  static inline int granularity = 0;

 private:
  void skip_blanks();
  void skip_blank_lines();  // spaces, tabs, CR, LF and NUL
  void skip_to_line_end();  // up to a NUL, CR or LF
  double scan_decimal(bool stop_at_exponent);
};

// Whether an install-relative path holds the install folder's own path, which
// the scanner refuses with the fatal alert: a name read from a file is
// checked with this first and refused with that file's own error.
bool xmap_holds_install_folder(const std::string& path);
