#pragma once
// The program's command line as a table of options asked by full key.
#include <map>
#include <string>

class UTL_cmdline {
 public:
  // Parses argv[1..argc-1]: each argument splits at its first "=" into key
  // and value; the last occurrence of a key wins. Echoes each option to
  // Log.txt, then runs init_common.
  void init_unix(int argc, const char* const* argv);
  // The same for a command line handed over as one string: tokens split at
  // white space, a value may be quoted to hold blanks. Returns init_common.
  int init_win(const char* line);
  // Acts on "--cmnds", "--version", "-h" and "--help": prints to standard
  // output and ends the process with status 0. Returns 0 when none is given.
  int init_common();

  // Writes each "--dref:<path>=<value>" option to its data reference, in key
  // order; options whose reference does not exist are skipped.
  void set_datarefs() const;

  int has_option(const char* key) const;
  std::string get_option(const char* key) const;

  // Drops every option (tests build several command lines in one process).
  void clear() { options_.clear(); }

 private:
  void store(const std::string& key, const std::string& value);

  std::map<std::string, std::string> options_;
};

extern UTL_cmdline cmdline;
