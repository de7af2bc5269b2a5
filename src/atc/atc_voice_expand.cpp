/*
 * Expands phrase calls of the form .name(value|value) inside a text until no complete call is
 * left. Each pass finds the first call, swaps it for the right side of the best alias or, failing
 * that, the output of a built-in, and starts again on the new text, so calls brought in by a
 * replacement are expanded too. The text is changed in place, so a failure leaves it partly
 * expanded.
 */
#include <cstring>

#include "atc/atc_voice.h"
#include "utl/random_int.h"

namespace {

bool is_name_char(char c)
{
  // strchr also finds the terminating zero, so a zero character has to be refused first.
  return c != 0 && std::strchr("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", c) != nullptr;
}

// Values split at "|"; a trailing empty value is dropped.
std::vector<std::string> split_values(const std::string& inside)
{
  std::vector<std::string> v;
  std::size_t from = 0;
  while (from < inside.size()) {
    const std::size_t bar = inside.find('|', from);
    if (bar == std::string::npos) {
      v.push_back(inside.substr(from));
      break;
    }
    v.push_back(inside.substr(from, bar - from));
    from = bar + 1;
  }
  return v;
}

void replace_all(std::string& text, const std::string& what, const std::string& with)
{
  // The search resumes after the inserted value, so a value that contains the searched text cannot
  // loop forever.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

bool expand(std::string& text, const ATC_alias_table& aliases, const ATC_builtin_table& builtins, int depth)
{
  if (text.empty()) return false;
  // The first call: "." directly followed by a name and "(".
  std::size_t dot = text.find('.');
  std::size_t open = std::string::npos;
  // In "St. Louis .num(5)" the first dot fails on the space before "(", and the search moves on to
  // ".num".
  while (dot != std::string::npos) {
    open = text.find('(', dot + 1);
    if (open == std::string::npos) return true;
    bool name = open > dot + 1;
    for (std::size_t i = dot + 1; i < open && name; ++i) name = is_name_char(text[i]);
    if (name) break;
    dot = text.find('.', dot + 1);
  }
  if (dot == std::string::npos) return true;
  const std::size_t close = text.find(')', open);
  if (close == std::string::npos) return true;
  // Aliases that bring themselves back in would never end.
  if (depth >= atc_expand_nesting_limit) return false;

  const std::string name = text.substr(dot + 1, open - dot - 1);
  const std::vector<std::string> values = split_values(text.substr(open + 1, close - open - 1));
  std::string replacement;
  const ATCVoiceAlias* alias = nullptr;
  if (choose_best_user_alias(name, values, aliases, &alias)) {
    replacement = alias->text;
    // The chosen alias has as many arguments as there are values, so values[i] is in range.
    for (std::size_t i = 0; i < alias->func->args.size(); ++i)
      if (alias->func->args[i]->isVariable) replace_all(replacement, "%" + alias->func->args[i]->name, values[i]);
  } else {
    const auto it = builtins.find(name);
    if (it == builtins.end() || it->second == nullptr || it->second->signature.args.size() != values.size()) return false;
    if (!it->second->handler || it->second->handler(values, replacement) == 0) return false;
  }
  text.replace(dot, close - dot + 1, replacement);
  // Every replacement adds to the depth, so calls side by side use up the limit like nested ones:
  // after 64 replacements a further call fails.
  return expand(text, aliases, builtins, depth + 1);
}

}  // namespace

// An alias fits when it has as many arguments as there are values and its fixed arguments match
// exactly. The fit with the most fixed matches wins, and ties are drawn at random: for .num(5),
// num(5) scores 1 and beats num(%n) with 0.
bool choose_best_user_alias(const std::string& name, const std::vector<std::string>& values,
                            const ATC_alias_table& aliases, const ATCVoiceAlias** out)
{
  std::vector<const ATCVoiceAlias*> best;
  int best_matches = -1;
  const auto range = aliases.equal_range(name);
  for (auto it = range.first; it != range.second; ++it) {
    const ATCVoiceAlias* a = it->second.get();
    if (a->func->args.size() != values.size()) continue;
    int matches = 0;
    bool all = true;
    for (std::size_t i = 0; i < values.size() && all; ++i) {
      if (a->func->args[i]->isVariable) continue;
      if (a->func->args[i]->name == values[i])
        ++matches;
      else
        all = false;
    }
    if (!all) continue;
    if (matches > best_matches) {
      best.clear();
      best_matches = matches;
    }
    if (matches == best_matches) best.push_back(a);
  }
  if (best.empty()) return false;
  *out = best[static_cast<std::size_t>(int_rand(0, static_cast<int>(best.size()) - 1))];
  return true;
}

bool ATC_expand_function(std::string& text, const ATC_alias_table& aliases, const ATC_builtin_table& builtins)
{
  return expand(text, aliases, builtins, 0);
}
