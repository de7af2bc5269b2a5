/*
 * Parses alias text into an ATCVoice without the real voice loader. Loading from disk reads the
 * whole file and hands it to the fill step, which attaches the global built-in tables and then
 * adds aliases line by line. The voice only points at those tables, so they are set up first and
 * shared by all test voices.
 */
#pragma once
// Voices for tests, filled from alias lines as a voice file writes them
// ("ALIAS_TEXT .name(%a, b) = right side"), with the shared built-ins.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "atc/atc_builtins.h"
#include "atc/atc_voice.h"

inline void test_voice_builtins()
{
  if (gText_Builtins.empty()) Init_Builtins(&gText_Builtins, &gWav_Builtins);
}

// One alias line into the voice; lines of other kinds are ignored.
inline void test_voice_line(ATCVoice& v, const std::string& line)
{
  const bool text = line.rfind("ALIAS_TEXT ", 0) == 0, wave = line.rfind("ALIAS_WAVE ", 0) == 0;
  if (!text && !wave) return;
  // Each search starts where the last one stopped, so an '=' inside the arguments is not taken for
  // the separator. The line must hold '.', '(', ')' and '=' in that order.
  const std::size_t dot = line.find('.'), open = line.find('(', dot), close = line.find(')', open);
  const std::size_t eq = line.find('=', close);
  auto f = std::make_unique<ATC_alias_function>();
  f->name = line.substr(dot + 1, open - dot - 1);
  std::stringstream args(line.substr(open + 1, close - open - 1));
  for (std::string a; std::getline(args, a, ',');) {
    a.erase(0, a.find_first_not_of(' '));
    a.erase(a.find_last_not_of(' ') + 1);
    if (a.empty()) continue;
    auto arg = std::make_unique<ATC_function_argument>();
    arg->isVariable = a[0] == '%' ? 1 : 0;
    arg->name = a[0] == '%' ? a.substr(1) : a;
    f->args.push_back(std::move(arg));
  }
  auto alias = std::make_unique<ATCVoiceAlias>();
  const std::size_t rhs = line.find_first_not_of(' ', eq + 1);
  alias->text = rhs == std::string::npos ? "" : line.substr(rhs);
  // The name is copied out because the function object moves into the alias before the map entry
  // is made.
  const std::string name = f->name;
  alias->func = std::move(f);
  (text ? v.textAliases : v.waveAliases).emplace(name, std::move(alias));
}

inline void test_voice_fill(ATCVoice& v, const std::string& lines, const std::string& path = "voices/test/voice.txt")
{
  test_voice_builtins();
  v.textBuiltins = &gText_Builtins;
  v.waveBuiltins = &gWav_Builtins;
  v.path = path;
  std::stringstream in(lines);
  for (std::string line; std::getline(in, line);) test_voice_line(v, line);
}

// A voice file on disk.
inline bool test_voice_load(ATCVoice& v, const std::string& path)
{
  std::ifstream in(path);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  test_voice_fill(v, s.str(), path);
  return true;
}
