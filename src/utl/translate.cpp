/*
 * Loads a language file into two tables, plain strings and genitives, and looks texts up by their
 * original wording, which is also the answer when no translation is found. A load empties the old
 * state, checks the file header and then stores the entries line by line. Most faults in an entry
 * are logged without rejecting it. Plural forms are chosen by the rule of the current language
 * before the lookup.
 */
#include "utl/translate.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "files/file_ops_output.h"
#include "shell/shell_globals.h"
#include "ui/btn_label.h"
#include "utl/cmdline.h"
#include "utl/translate_file_lines.h"
#include "utl/translate_lang.h"
#include "utl/translate_sub.h"
#include "utl/xmap.h"

namespace {

constexpr int translation_versions[] = {900, 0};
constexpr const char* translation_type_word = "TRANSLATION";
constexpr std::string_view splitter = "====";

std::unordered_map<std::string, std::string> dictionary[2];
// Missing keys already written to the log, so that each is reported once until the next reset.
std::unordered_set<std::string> logged;
int has_translation = 0;
int log_missing = 0;
int plural_mode = 1;

void reset(int rule)
{
  dictionary[translate_STRING].clear();
  dictionary[translate_GENITIVE].clear();
  logged.clear();
  has_translation = 0;
  log_missing = 0;
  plural_mode = rule;
}

// Checks the structure of each sequence: the bytes C3 A9 pass as a lead byte with one follower,
// while a C3 at the end of the text or an A9 with no lead byte fails.
bool valid_utf8(std::string_view t)
{
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c < 0x80) continue;
    std::size_t follow = 0;
    if ((c & 0xE0) == 0xC0) follow = 1;
    else if ((c & 0xF0) == 0xE0) follow = 2;
    else if ((c & 0xF8) == 0xF0) follow = 3;
    else return false;
    // i + follow is the index of the sequence's last byte, so it must lie inside the text before
    // the loop reads that far.
    if (i + follow >= t.size()) return false;
    for (std::size_t k = 1; k <= follow; ++k) {
      if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80) return false;
    }
    i += follow;
  }
  return true;
}

// Sorting lets a translation put its placeholders in another order, while a lost, added or
// repeated number still makes the lists differ.
std::vector<int> sorted_placeholders(const std::string& text)
{
  std::vector<int> numbers;
  UTL_string_check(text, numbers);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// A part of the key's widget label that the translation lost.
bool label_parts_lost(const std::string& key, const std::string& translation)
{
  std::string k[3], t[3];
  BTN_expand_label(key, k[0], k[1], k[2]);
  BTN_expand_label(translation, t[0], t[1], t[2]);
  // Only a part that the key has and the translation leaves empty counts; a part the translation
  // adds is accepted.
  for (int i = 0; i < 3; ++i) {
    if (!k[i].empty() && t[i].empty()) return true;
  }
  return false;
}

std::size_t leading_spaces(const std::string& s)
{
  const std::size_t n = s.find_first_not_of(' ');
  // Text made of spaces alone counts in full, here and in trailing_spaces.
  return n == std::string::npos ? s.size() : n;
}

std::size_t trailing_spaces(const std::string& s)
{
  const std::size_t n = s.find_last_not_of(' ');
  // For "ab" followed by two spaces, n is 1 and the size 4, which gives 4 - 1 - 1 = 2.
  return n == std::string::npos ? s.size() : s.size() - n - 1;
}

// The first fault worth reporting of an entry that is still stored, or null.
const char* entry_fault(std::string_view raw, const std::string& key, const std::string& translation)
{
  if (sorted_placeholders(key) != sorted_placeholders(translation)) {
    return "' has incorrect translated parameters.\n";
  }
  if (!valid_utf8(raw)) return "' contains invalid UTF8 characters.\n";
  if (label_parts_lost(key, translation)) return "' does not have its help tips correctly formatted.\n";
  if (leading_spaces(key) != leading_spaces(translation)) {
    return "' does not have the same leading spaces.\n";
  }
  if (trailing_spaces(key) != trailing_spaces(translation)) {
    return "' does not have the same trailing spaces.\n";
  }
  return nullptr;
}

void read_entry(std::string_view raw, int table)
{
  const std::string head = "ERROR: language file line '" + std::string(raw);
  // The first splitter divides the line; a later ==== stays part of the translation.
  const std::size_t split = raw.find(splitter);
  if (split == std::string_view::npos) {
    xer_write(head + "' missing ==== splitter.\n");
    return;
  }
  // In "A====" the splitter starts at 1 and 1 + 4 equals the size 5, so nothing follows it.
  if (split + splitter.size() == raw.size()) {
    xer_write(head + "' missing right side translation.\n");
    return;
  }
  std::string key(raw.substr(0, split));
  std::string translation(raw.substr(split + splitter.size()));
  str_unescape(key);
  str_unescape(translation);
  // A fault found here is only reported; the entry is still stored below.
  const char* fault = entry_fault(raw, key, translation);
  if (fault != nullptr) xer_write(head + fault);
  // emplace leaves an existing entry untouched and points `it` at it, so the message can show the
  // translation that is kept.
  const auto [it, stored] = dictionary[table].emplace(key, translation);
  // A line reports only its first fault; the second translation is dropped either way.
  if (!stored && fault == nullptr) {
    xer_write(head + "' is a second translation of " + key + "====" + it->second + "\n");
  }
}

void warn_genitive_without_plural()
{
  for (const auto& [key, genitive] : dictionary[translate_GENITIVE]) {
    if (dictionary[translate_STRING].count(key) == 0) {
      xer_write("WARNING: language file line " + key + "====" + genitive +
               " is provided in genitive but not plural case.\n");
    }
  }
}

// Keeps a logged key on one line, in the escaped form that read_entry undoes.
std::string escape_line_ends(const std::string& key)
{
  std::string out;
  for (char c : key) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

}  // namespace

void UTL_translate_clear() { reset(1); }

void UTL_translate_load(int lang)
{
  // English and numbers outside the table have no file to load.
  if (lang < 1 || lang >= lang_count) {
    UTL_translate_clear();
    return;
  }
  const lang_info& info = kLangInfo[lang];
  xer_write(std::string(" ==== CHANGING LANGUAGE TO: ") + info.button + ". ====\n");
  reset(info.plural_rule);

  xmap_class file(info.file);
  // A missing file and an empty one are treated alike.
  if (file.begin == nullptr || file.begin == file.end) {
    xer_write(std::string("Could not find translation file: ") + info.file + "; using English.\n");
    return;
  }
  if (file.check_file(ouf_type_text, translation_versions, translation_type_word) == 0) {
    xer_write(std::string("Translation file ") + info.file +
             " is not version 900 or has a bad header.\n");
    return;
  }
  // Lines that match neither keyword are passed over without a message.
  for_each_file_line(file, [](std::string_view line) {
    if (auto t = keyword_rest(line, "STRING", false)) read_entry(*t, translate_STRING);
    else if (auto g = keyword_rest(line, "GENITIVE", false)) read_entry(*g, translate_GENITIVE);
  });
  // Only rule 2 makes UTL_translate_plural choose a genitive, and its other counts need the same
  // key in the STRING table.
  if (plural_mode == 2) warn_genitive_without_plural();
  // Set last, so every early return above leaves lookups handing back their keys unchanged.
  has_translation = 1;
  log_missing = cmdline.has_option("--missing_strings") ? 1 : 0;
}

std::string UTL_translate_string(const std::string& key, int table)
{
  if (has_translation == 0) return key;
  const auto& dict = dictionary[table == translate_GENITIVE ? translate_GENITIVE : translate_STRING];
  const auto found = dict.find(key);
  if (found != dict.end()) return found->second;
  if (log_missing == 1 && logged.insert(key).second) {
    const std::string copy = escape_line_ends(key);
    // Written in the language file's own entry form, with the key standing as its own translation.
    xer_write("STRING " + copy + "====" + copy + "\n");
  }
  return key;
}

std::string UTL_translate_plural(int count, const std::string& singular, const std::string& plural)
{
  // Rule 0 uses the singular for 0 as well as 1; the other rules use it for exactly 1.
  if (plural_mode == 0) return UTL_translate_string(count <= 1 ? singular : plural);
  if (plural_mode != 2 || count == 1) return UTL_translate_string(count == 1 ? singular : plural);
  const int ones = count % 10;
  const int tens = count % 100;
  // True for counts ending in 2 to 4 except 12 to 14: 3 and 22 qualify, 5, 12 and 112 do not.
  const bool few = count > 0 && ones >= 2 && ones <= 4 && !(tens >= 10 && tens <= 20);
  // Checked first so that a plural without a genitive falls back to its STRING translation instead
  // of coming back untranslated.
  if (few && dictionary[translate_GENITIVE].count(plural) != 0) {
    return UTL_translate_string(plural, translate_GENITIVE);
  }
  return UTL_translate_string(plural);
}
