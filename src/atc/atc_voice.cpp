/*
 * Reads a voice file into two alias tables, one for text and one for wave definitions.
 * ATC_parse_voice checks the header, splits the file into lines and picks the table by keyword;
 * the rest of the line goes through one scanner, from which get_function takes the call and
 * get_right_side what follows the equals sign. Each step consumes the front of the scanner's rest,
 * so their order is fixed, while its line stays whole for error messages.
 */
#include "atc/atc_voice.h"

#include <cctype>

#include "files/file_ops_output.h"
#include "shell/shell_globals.h"
#include "utl/xmap.h"

ATC_builtin_table gText_Builtins(100);
ATC_builtin_table gWav_Builtins(100);

namespace {

constexpr int voice_version = 900;
constexpr const char* voice_type = "ATCVOICE";

void report(const char* message, const std::string& line) { xer_write(std::string(message) + line + "\n"); }

void skip_blanks(ATC_scanner& s)
{
  std::size_t i = 0;
  while (i < s.rest.size() && std::isspace(static_cast<unsigned char>(s.rest[i]))) ++i;
  s.rest.erase(0, i);
}

// Takes ASCII letters and digits only, so an underscore or a blank ends the word; the result is
// empty when none stand at the front.
std::string take_word(ATC_scanner& s)
{
  std::size_t i = 0;
  while (i < s.rest.size() && std::isalnum(static_cast<unsigned char>(s.rest[i])) &&
         static_cast<unsigned char>(s.rest[i]) < 128)
    ++i;
  std::string w = s.rest.substr(0, i);
  s.rest.erase(0, i);
  return w;
}

bool next_is(const ATC_scanner& s, char c) { return !s.rest.empty() && s.rest.front() == c; }

bool is_eoln(char c) { return c == '\r' || c == '\n' || c == '\0'; }

std::unique_ptr<ATCVoiceAlias> parse_alias(const std::string& definition)
{
  ATC_scanner s{definition, definition};
  std::unique_ptr<ATC_alias_function> f = get_function(s);
  if (!f) return nullptr;
  auto alias = std::make_unique<ATCVoiceAlias>();
  if (!get_right_side(s, alias->text)) return nullptr;
  alias->func = std::move(f);
  return alias;
}

}  // namespace

// Calls itself after each comma, appending to the same list. From "a, %b)" it adds a as a plain
// argument and b as a variable, and leaves the bracket for get_function to check.
bool get_function_arguments(ATC_scanner& s, std::vector<std::unique_ptr<ATC_function_argument>>& args)
{
  skip_blanks(s);
  const bool variable = next_is(s, '%');
  if (variable) s.rest.erase(0, 1);
  const std::string name = take_word(s);
  if (name.empty()) {
    // No name and no '%' is an empty list, which is valid: ".f()" has no arguments.
    if (!variable) return true;
    report("ERROR ATC: Found '%' but did not find valid variable name on line: ", s.line);
    return false;
  }
  auto a = std::make_unique<ATC_function_argument>();
  a->name = name;
  a->isVariable = variable ? 1 : 0;
  args.push_back(std::move(a));
  skip_blanks(s);
  if (next_is(s, ',')) {
    s.rest.erase(0, 1);
    // An empty list is no error to the inner call, so an unchanged count is what reveals a
    // trailing comma. On failure the arguments gathered so far are dropped too.
    const std::size_t before = args.size();
    const bool ok = get_function_arguments(s, args);
    if (ok && args.size() == before)
      report("ERROR ATC: Found ',' but did not find another argument on line: ", s.line);
    if (!ok || args.size() == before) {
      args.clear();
      return false;
    }
  }
  return true;
}

// Blanks may precede the dot, but none may stand between dot, name and opening bracket.
std::unique_ptr<ATC_alias_function> get_function(ATC_scanner& s)
{
  auto f = std::make_unique<ATC_alias_function>();
  skip_blanks(s);
  if (!next_is(s, '.')) {
    report("ERROR ATC: Missing a '.' in function name on line: ", s.line);
    return nullptr;
  }
  s.rest.erase(0, 1);
  f->name = take_word(s);
  if (f->name.empty()) {
    report("ERROR ATC: Could not parse function name on line: ", s.line);
    return nullptr;
  }
  if (!next_is(s, '(')) {
    report("ERROR ATC: Missing a '(' on line: ", s.line);
    return nullptr;
  }
  s.rest.erase(0, 1);
  if (!get_function_arguments(s, f->args)) {
    report("ERROR ATC: Problem parsing function arguments on line: ", s.line);
    return nullptr;
  }
  if (!next_is(s, ')')) {
    report("ERROR ATC: Problem finding ')' perhaps an argument is not formed properly on line: ", s.line);
    return nullptr;
  }
  s.rest.erase(0, 1);
  // get_right_side tests the very next character for '=', so blanks have to go here.
  skip_blanks(s);
  return f;
}

bool get_right_side(ATC_scanner& s, std::string& text)
{
  if (!next_is(s, '=')) {
    report("ERROR ATC: Missing a '=' on line: ", s.line);
    return false;
  }
  s.rest.erase(0, 1);
  skip_blanks(s);
  // Everything to the end of the line is kept, trailing blanks included, and it may be empty.
  text = s.rest;
  return true;
}

std::unique_ptr<ATCVoiceAlias> parse_text_alias(const std::string& definition) { return parse_alias(definition); }
std::unique_ptr<ATCVoiceAlias> parse_wav_alias(const std::string& definition) { return parse_alias(definition); }

// Returns false only when the file can't be opened or its header is refused; path and builtins are
// set even then. A bad line is reported and skipped, and the rest still loads.
bool ATC_parse_voice(const std::string& path, ATCVoice& voice)
{
  voice.path = path;
  voice.textBuiltins = &gText_Builtins;
  voice.waveBuiltins = &gWav_Builtins;
  xmap_class file(path);
  static const int versions[] = {voice_version, 0};
  if (file.begin == nullptr || file.check_file(ouf_type_text, versions, voice_type) == 0) {
    xer_write("ERROR ATC: Illegal version number in file: " + path + "\n");
    return false;
  }
  const char* p = file.cur;
  const char* end = file.end;
  while (p < end) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    const char* line_start = p;
    while (p < end && !is_eoln(*p)) ++p;
    const std::string line(line_start, p);
    while (p < end && is_eoln(*p)) ++p;
    if (line.empty() || line[0] == '#') continue;
    const std::size_t blank = line.find_first_of(" \t");
    const std::string keyword = line.substr(0, blank);
    ATC_alias_table* table = keyword == "ALIAS_TEXT" ? &voice.textAliases
                             : keyword == "ALIAS_WAVE" ? &voice.waveAliases
                                                       : nullptr;
    // A known keyword with nothing after it is turned away here as well.
    if (table == nullptr || blank == std::string::npos) {
      xer_write("WARNING ATC: Unrecognized ATC_Alias type on line: " + line + "\n");
      continue;
    }
    std::size_t def = blank;
    while (def < line.size() && (line[def] == ' ' || line[def] == '\t')) ++def;
    std::unique_ptr<ATCVoiceAlias> alias =
        table == &voice.textAliases ? parse_text_alias(line.substr(def)) : parse_wav_alias(line.substr(def));
    if (alias) {
      // The key is copied first, because the alias is handed over to the table in the same call.
      const std::string name = alias->func->name;
      table->emplace(name, std::move(alias));
    }
  }
  return true;
}
