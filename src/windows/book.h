#pragma once
// The pilot logbook: one entry per flight of the user's aircraft with its
// date, aircraft, airports, landings and times, kept in a text file.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int book_entries = 5000;

class book_class {
 public:
  std::string log_pilot;  // "_log_pilot": the pilot name of the logbook
  std::string path = "Output/logbooks/Zarvex Pilot.txt";  // relative to the install folder
  std::int32_t count = 0;  // the current (last) entry; -1 after reading a file without entries
  // Set once the file at path was read this run, found missing, or started
  // anew: only then does writing it lose nothing the pilot logged before
  // (a shut-down before start-up read it, or a file that would not read,
  // leaves the file as it is).
  bool writable = false;

  std::array<std::int32_t, book_entries> date{};  // (year - 2000) x 10000 + month x 100 + day
  std::array<std::string, book_entries> tail;
  std::array<std::string, book_entries> acf_type;  // the aircraft file's name without folder and extension
  std::array<std::string, book_entries> dep;
  std::array<std::string, book_entries> arr;
  std::array<std::int32_t, book_entries> landings{};
  std::array<float, book_entries> total_time{};  // hours
  std::array<float, book_entries> night_time{};
  std::array<float, book_entries> instr_time{};
  std::array<float, book_entries> xcountry_time{};

  // Adds this frame to the current entry's times and counts landings.
  void log_build();
  // Starts the entry of a new flight, reusing the current one while it is
  // empty (0.05 hours or less).
  void log_entry();
  // Empties the logbook and starts a fresh entry.
  void log_clear();
  // Reads (0) or writes (1) the logbook file at path.
  void log_io(int mode);
  // The logbook window (window 17), drawn and applied every frame.
  void book_wind();
};

extern book_class book;
