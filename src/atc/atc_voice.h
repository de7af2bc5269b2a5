#pragma once
// One speaker's voice: the aliases that turn phrase calls into written words
// (text aliases) and into speech sample names (wave aliases), with the two
// tables of built-in functions every voice shares.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct ATC_function_argument {
  std::string name;
  std::int32_t isVariable = 0;  // nonzero: matches any value and names a placeholder
};

struct ATC_alias_function {
  std::string name;
  std::vector<std::unique_ptr<ATC_function_argument>> args;
};

struct ATCVoiceAlias {
  std::unique_ptr<ATC_alias_function> func;
  std::string text;
};

// A built-in's handler: the call's values in, the replacement out; nonzero
// on success.
using ATC_builtin_handler = int (*)(const std::vector<std::string>& args, std::string& out);

struct ATC_alias_builtin {
  std::unique_ptr<ATC_alias_function> func;  // only its argument count is used
  ATC_builtin_handler handler = nullptr;
};

using ATC_alias_map = std::unordered_multimap<std::string, std::unique_ptr<ATCVoiceAlias>>;
using ATC_builtin_map = std::unordered_map<std::string, std::unique_ptr<ATC_alias_builtin>>;

class ATCVoice {
 public:
  ATC_alias_map textAliases;
  ATC_alias_map waveAliases;
  ATC_builtin_map* textBuiltins = nullptr;
  ATC_builtin_map* waveBuiltins = nullptr;
  std::string path;
};

// Filled at ATC start-up, shared by every voice, freed at process exit.
extern ATC_builtin_map gText_Builtins;
extern ATC_builtin_map gWav_Builtins;

// Expands every phrase call of text in place through the aliases, falling
// back to the built-ins; false when a call has neither or a built-in
// refuses it, the text then holding what was expanded so far.
bool ATC_expand_function(std::string& text, const ATC_alias_map& aliases, const ATC_builtin_map& builtins);
