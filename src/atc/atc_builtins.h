#pragma once
// The built-in phrase functions: values that vary without end (altitudes,
// frequencies, runways, callsigns, routes) turned into text, or into
// vocabulary calls that the voice expands into its samples. A voice alias of
// the same name takes precedence over a built-in.
#include <memory>
#include <string>
#include <vector>

#include "atc/atc_voice.h"

// A built-in's handler: the call's values in, the replacement out; nonzero
// on success.
using ATC_builtin_handler = int (*)(const std::vector<std::string>& args, std::string& out);

// Fills both tables (text first, then wave, in table order), replacing what
// they held; 0 and nothing done when either is null, else 1. The entries
// live for the whole run.
int Init_Builtins(ATC_builtin_table* text, ATC_builtin_table* wave);
// A built-in named name whose parameters are "0" to count - 1.
std::unique_ptr<ATC_alias_builtin> BuildBuiltinStruct(const std::string& name, ATC_builtin_handler handler, int count);

using ATC_args = std::vector<std::string>;
int ATC_TEXT_hdlr_alt(const ATC_args& args, std::string& out);
int ATC_TEXT_hdlr_freq(const ATC_args& args, std::string& out);
int ATC_TEXT_hdlr_nav(const ATC_args& args, std::string& out);
int ATC_TEXT_hdlr_rwy(const ATC_args& args, std::string& out);
int ATC_TEXT_hdlr_gate(const ATC_args& args, std::string& out);
int ATC_TEXT_hdlr_taxiRte(const ATC_args& args, std::string& out);
int ATC_TEXT_hdlr_atcRole(const ATC_args& args, std::string& out);
int ATC_TEXT_hdlr_hdg(const ATC_args& args, std::string& out);
int ATC_TEXT_hdlr_callsign(const ATC_args& args, std::string& out);
int ATC_TEXT_hdlr_altimeter(const ATC_args& args, std::string& out);
int ATC_TEXT_hdlr_txdrCode(const ATC_args& args, std::string& out);
int ATC_WAVE_hdlr_alt(const ATC_args& args, std::string& out);
int ATC_WAVE_hdlr_freq(const ATC_args& args, std::string& out);
int ATC_WAVE_hdlr_nav(const ATC_args& args, std::string& out);
int ATC_WAVE_hdlr_rwy(const ATC_args& args, std::string& out);
int ATC_WAVE_hdlr_gate(const ATC_args& args, std::string& out);
int ATC_WAVE_hdlr_taxiRte(const ATC_args& args, std::string& out);
int ATC_WAVE_hdlr_atcRole(const ATC_args& args, std::string& out);
int ATC_WAVE_hdlr_hdg(const ATC_args& args, std::string& out);
int ATC_WAVE_hdlr_callsign(const ATC_args& args, std::string& out);
int ATC_WAVE_hdlr_altimeter(const ATC_args& args, std::string& out);
int ATC_WAVE_hdlr_txdrCode(const ATC_args& args, std::string& out);
int ATC_WAVE_hdlr_numtest_lead(const ATC_args& args, std::string& out);
