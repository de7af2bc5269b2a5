#pragma once
// A voice: the aliases that turn phrase calls into one speaker's words
// (text aliases) and speech samples (wave aliases), read from a voice
// definition file ("ATCVOICE", version 900).
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct ATC_alias_builtin;
using ATC_builtin_table = std::unordered_map<std::string, ATC_alias_builtin*>;
// Filled by the phrase functions of the speech; shared by every voice.
extern ATC_builtin_table gText_Builtins;
extern ATC_builtin_table gWav_Builtins;

struct ATC_function_argument {
  std::string name;
  int isVariable = 0;  // written with a leading "%"
};

struct ATC_alias_function {
  std::string name;
  std::vector<std::unique_ptr<ATC_function_argument>> args;
};

// A phrase function the program computes: its signature (only the count
// of arguments matters) and a handler that writes the output, nonzero on
// success.
struct ATC_alias_builtin {
  ATC_alias_function signature;
  std::function<int(const std::vector<std::string>&, std::string&)> handler;
};

struct ATCVoiceAlias {
  std::unique_ptr<ATC_alias_function> func;
  std::string text;
};

// The parser's cursor: what is still to be read, and the whole definition
// for messages.
struct ATC_scanner {
  std::string rest;
  std::string line;
};

using ATC_alias_table = std::unordered_multimap<std::string, std::unique_ptr<ATCVoiceAlias>>;

struct ATCVoice {
  ATC_alias_table textAliases;
  ATC_alias_table waveAliases;
  const ATC_builtin_table* textBuiltins = nullptr;
  const ATC_builtin_table* waveBuiltins = nullptr;
  std::string path;
};

// True when the header was accepted; the definitions that parse are added.
bool ATC_parse_voice(const std::string& path, ATCVoice& voice);
std::unique_ptr<ATCVoiceAlias> parse_text_alias(const std::string& definition);
std::unique_ptr<ATCVoiceAlias> parse_wav_alias(const std::string& definition);
std::unique_ptr<ATC_alias_function> get_function(ATC_scanner& s);
bool get_function_arguments(ATC_scanner& s, std::vector<std::unique_ptr<ATC_function_argument>>& args);
bool get_right_side(ATC_scanner& s, std::string& text);

// Replaces every phrase call of text by the best alias's right side (or a
// built-in's output), expanding what that brings in turn; false when a
// call has neither, a built-in fails, or aliases nest deeper than the limit.
inline constexpr int atc_expand_nesting_limit = 64;
bool ATC_expand_function(std::string& text, const ATC_alias_table& aliases, const ATC_builtin_table& builtins);
bool choose_best_user_alias(const std::string& name, const std::vector<std::string>& values,
                            const ATC_alias_table& aliases, const ATCVoiceAlias** out);
