#pragma once
// Opening and saving the aircraft being edited (slot 0) and its weapon
// (weapon slot 24 of that design), with the ask-before-losing questions.
#include <functional>
#include <string>

inline constexpr int hwr_edited_weapon = 24;

// Flag 0 (start-up): the aircraft named by slot 0's path, or a new one
// without a word when it cannot be read. Flag 1 (Open): a failure says so
// and keeps the design that was open, path and all. 1 when the file was read.
int read_acf(int flag);
// Writes slot 0 to its path with the ".acf" extension forced; flag 1 asks
// for the path first (Save As), and so does the first Save of an untitled
// design. 1 when written; 0 when cancelled or the write failed.
int write_acf(int flag);
// The path write_acf writes to: a three-letter extension gives way to
// ".acf", any other name gets ".acf" added.
std::string HWR_acf_save_path(std::string path);
// 1 to go on (nothing unsaved, saved, or not wanted), 0 when the user
// cancelled or the save failed.
int check_acf_save();
int check_wpn_save();

// The question both checks ask: 1 "Save", 2 "Don't Save", anything else
// cancels. The modal box by default; tests give their own answers.
using hwr_save_question = std::function<int(const std::string& what)>;
void HWR_set_save_question(hwr_save_question question);
