/*
 * Works out which languages are offered and which one to start in. Codes from the list file become
 * indexes into the language table, and that cached list limits what the start choice can return. A
 * lone offered language wins, then the command line, then the environment.
 */
#include "utl/translate_lang.h"

#include <cstdlib>
#include <optional>

#include "files/file_ops_output.h"
#include "shell/shared_constants.h"
#include "utl/cmdline.h"
#include "utl/translate_file_lines.h"
#include "utl/xmap.h"

// The French name is split so that the \xA7 escape does not take the "a" as another hex digit.
const lang_info kLangInfo[lang_count] = {
    {"English", "English/", nullptr, "en", 1},
    {"Fran\xC3\xA7" "ais", "French/", "Resources/text/French.txt", "fr", 0},
    {"Deutsch", "German/", "Resources/text/German.txt", "de", 1},
    {"\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", "Russian/",
     "Resources/text/Russian.txt", "ru", 2},
    {"Italiano", "Italian/", "Resources/text/Italian.txt", "it", 1},
    {"Espa\xC3\xB1ol", "Spanish/", "Resources/text/Spanish.txt", "es", 1},
};

namespace {

constexpr int lang_list_versions[] = {900, 0};
constexpr const char* lang_list_type_word = "LANG";

std::vector<int> read_offered_languages()
{
  std::vector<int> offered;
  xmap_class file(rsrc_path + "text/lang.txt");
  if (file.begin != nullptr && file.begin != file.end &&
      file.check_file(ouf_type_text, lang_list_versions, lang_list_type_word) != 0) {
    for_each_file_line(file, [&](std::string_view line) {
      const std::optional<std::string_view> code = keyword_rest(line, "LANG", true);
      if (!code) return;
      for (int lang = 0; lang < lang_count; ++lang) {
        // The match is exact, so a trailing blank makes a code unknown; a code listed twice is
        // offered twice.
        if (*code == kLangInfo[lang].code) offered.push_back(lang);
      }
    });
  }
  if (offered.empty()) {
    for (int lang = 0; lang < lang_count; ++lang) offered.push_back(lang);
  }
  return offered;
}

int first_offered_with_code(const std::vector<int>& offered, const std::string& code)
{
  for (int lang : offered) {
    if (code == kLangInfo[lang].code) return lang;
  }
  return -1;
}

}  // namespace

std::string UTL_lang_get_button(int lang)
{
  if (lang < 0 || lang >= lang_count) return std::string();
  return std::string("|") + kLangInfo[lang].button;
}

void UTL_lang_get_languages(std::vector<int>& out)
{
  // Filled on the first call, so rsrc_path must be set before it.
  static const std::vector<int> offered = read_offered_languages();
  out = offered;
}

int UTL_get_default_language()
{
  std::vector<int> offered;
  UTL_lang_get_languages(offered);
  if (offered.size() == 1) return offered.front();
  if (offered.empty()) return -1;
  // An option naming no offered language gives -1 without trying the environment.
  if (cmdline.has_option("--lang")) return first_offered_with_code(offered, cmdline.get_option("--lang"));
  const char* value = nullptr;
  // The first variable that is set decides, even if empty: LC_ALL=C gives -1 although LANG is
  // de_DE.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    value = std::getenv(name);
    if (value != nullptr) break;
  }
  if (value == nullptr) return -1;
  // "de_DE.UTF-8" is cut to "de", giving 2 when German is offered.
  return first_offered_with_code(offered, std::string(value).substr(0, 2));
}
