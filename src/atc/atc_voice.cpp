#include "atc/atc_voice.h"

#include <cctype>
#include <cstddef>

#include "utl/random_int.h"

ATC_builtin_map gText_Builtins;
ATC_builtin_map gWav_Builtins;

namespace {

// An alias that calls itself would never finish; past this many
// replacements the expansion gives up.
constexpr int max_replacements = 512;

bool name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

struct found_call {
  std::size_t dot = 0, open = 0, close = 0;
};

// The first call of text: '.', a name and '(' directly, closed by the first
// ')' after it; false when there is none to expand.
bool find_call(const std::string& text, found_call& c)
{
  for (std::size_t dot = text.find('.'); dot != std::string::npos; dot = text.find('.', dot + 1)) {
    const std::size_t open = text.find('(', dot + 1);
    if (open == std::string::npos) return false;
    if (open == dot + 1) continue;
    bool all_name = true;
    for (std::size_t i = dot + 1; i < open && all_name; ++i) all_name = name_char(text[i]);
    if (!all_name) continue;
    const std::size_t close = text.find(')', open);
    if (close == std::string::npos) return false;
    c = {dot, open, close};
    return true;
  }
  return false;
}

std::vector<std::string> split_values(const std::string& list)
{
  std::vector<std::string> out;
  std::size_t from = 0;
  while (from < list.size()) {
    const std::size_t bar = list.find('|', from);
    if (bar == std::string::npos) {
      out.push_back(list.substr(from));
      break;
    }
    out.push_back(list.substr(from, bar - from));
    from = bar + 1;
  }
  return out;
}

const ATCVoiceAlias* choose_best_user_alias(const std::string& name, const std::vector<std::string>& values,
                                            const ATC_alias_map& aliases)
{
  std::vector<const ATCVoiceAlias*> best;
  int best_matches = -1;
  const auto range = aliases.equal_range(name);
  for (auto it = range.first; it != range.second; ++it) {
    const ATCVoiceAlias& a = *it->second;
    if (a.func->args.size() != values.size()) continue;
    int matches = 0;
    bool fits = true;
    for (std::size_t i = 0; i < values.size() && fits; ++i) {
      if (a.func->args[i]->isVariable != 0) continue;
      fits = a.func->args[i]->name == values[i];
      matches += fits ? 1 : 0;
    }
    if (!fits) continue;
    if (matches > best_matches) best.clear(), best_matches = matches;
    if (matches == best_matches) best.push_back(&a);
  }
  if (best.empty()) return nullptr;
  return best[static_cast<std::size_t>(int_rand(0, static_cast<int>(best.size()) - 1))];
}

std::string substitute(const ATCVoiceAlias& a, const std::vector<std::string>& values)
{
  std::string out = a.text;
  for (std::size_t i = 0; i < a.func->args.size(); ++i) {
    if (a.func->args[i]->isVariable == 0) continue;
    const std::string key = "%" + a.func->args[i]->name;
    for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + values[i].size())) {
      out.replace(at, key.size(), values[i]);
    }
  }
  return out;
}

}  // namespace

bool ATC_expand_function(std::string& text, const ATC_alias_map& aliases, const ATC_builtin_map& builtins)
{
  for (int n = 0; n < max_replacements; ++n) {
    if (text.empty()) return false;
    found_call c;
    if (!find_call(text, c)) return true;
    const std::string name = text.substr(c.dot + 1, c.open - c.dot - 1);
    const std::vector<std::string> values = split_values(text.substr(c.open + 1, c.close - c.open - 1));
    std::string replacement;
    if (const ATCVoiceAlias* a = choose_best_user_alias(name, values, aliases)) {
      replacement = substitute(*a, values);
    } else {
      const auto b = builtins.find(name);
      if (b == builtins.end() || b->second->func->args.size() != values.size()) return false;
      if (b->second->handler(values, replacement) == 0) return false;
    }
    text.replace(c.dot, c.close - c.dot + 1, replacement);
  }
  return false;
}
