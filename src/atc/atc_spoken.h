#pragma once
// Values spoken digit by digit and letter by letter: strings of vocabulary
// calls (".word()") joined by single spaces, which each voice expands into
// its own words and samples.
#include <string>

// Where a digit stands in a spoken number; each has its own samples.
enum intonation_t : int { intonation_beg = 0, intonation_mid = 1, intonation_end = 2 };

inline constexpr const char* kVocab_Digits[10][3] = {
    {"0beg", "0mid", "0end"}, {"1beg", "1mid", "1end"}, {"2beg", "2mid", "2end"}, {"3beg", "3mid", "3end"},
    {"4beg", "4mid", "4end"}, {"5beg", "5mid", "5end"}, {"6beg", "6mid", "6end"}, {"7beg", "7mid", "7end"},
    {"8beg", "8mid", "8end"}, {"9beg", "9mid", "9end"}};
inline constexpr const char* kVocab_0_beg = kVocab_Digits[0][0];
inline constexpr const char* kVocab_0_mid = kVocab_Digits[0][1];
inline constexpr const char* kVocab_0_end = kVocab_Digits[0][2];
inline constexpr const char* kVocab_1_beg = kVocab_Digits[1][0];
inline constexpr const char* kVocab_1_mid = kVocab_Digits[1][1];
inline constexpr const char* kVocab_1_end = kVocab_Digits[1][2];
inline constexpr const char* kVocab_2_beg = kVocab_Digits[2][0];
inline constexpr const char* kVocab_2_mid = kVocab_Digits[2][1];
inline constexpr const char* kVocab_2_end = kVocab_Digits[2][2];
inline constexpr const char* kVocab_3_beg = kVocab_Digits[3][0];
inline constexpr const char* kVocab_3_mid = kVocab_Digits[3][1];
inline constexpr const char* kVocab_3_end = kVocab_Digits[3][2];
inline constexpr const char* kVocab_4_beg = kVocab_Digits[4][0];
inline constexpr const char* kVocab_4_mid = kVocab_Digits[4][1];
inline constexpr const char* kVocab_4_end = kVocab_Digits[4][2];
inline constexpr const char* kVocab_5_beg = kVocab_Digits[5][0];
inline constexpr const char* kVocab_5_mid = kVocab_Digits[5][1];
inline constexpr const char* kVocab_5_end = kVocab_Digits[5][2];
inline constexpr const char* kVocab_6_beg = kVocab_Digits[6][0];
inline constexpr const char* kVocab_6_mid = kVocab_Digits[6][1];
inline constexpr const char* kVocab_6_end = kVocab_Digits[6][2];
inline constexpr const char* kVocab_7_beg = kVocab_Digits[7][0];
inline constexpr const char* kVocab_7_mid = kVocab_Digits[7][1];
inline constexpr const char* kVocab_7_end = kVocab_Digits[7][2];
inline constexpr const char* kVocab_8_beg = kVocab_Digits[8][0];
inline constexpr const char* kVocab_8_mid = kVocab_Digits[8][1];
inline constexpr const char* kVocab_8_end = kVocab_Digits[8][2];
inline constexpr const char* kVocab_9_beg = kVocab_Digits[9][0];
inline constexpr const char* kVocab_9_mid = kVocab_Digits[9][1];
inline constexpr const char* kVocab_9_end = kVocab_Digits[9][2];
inline constexpr const char* kVocab_Hundred = "hundred";
inline constexpr const char* kVocab_Thousand = "thousand";
inline constexpr const char* kVocab_A = "a";
inline constexpr const char* kVocab_B = "b";
inline constexpr const char* kVocab_C = "c";
inline constexpr const char* kVocab_D = "d";
inline constexpr const char* kVocab_E = "e";
inline constexpr const char* kVocab_F = "f";
inline constexpr const char* kVocab_G = "g";
inline constexpr const char* kVocab_H = "h";
inline constexpr const char* kVocab_I = "i";
inline constexpr const char* kVocab_J = "j";
inline constexpr const char* kVocab_K = "k";
inline constexpr const char* kVocab_L = "l";
inline constexpr const char* kVocab_M = "m";
inline constexpr const char* kVocab_N = "n";
inline constexpr const char* kVocab_O = "o";
inline constexpr const char* kVocab_P = "p";
inline constexpr const char* kVocab_Q = "q";
inline constexpr const char* kVocab_R = "r";
inline constexpr const char* kVocab_S = "s";
inline constexpr const char* kVocab_T = "t";
inline constexpr const char* kVocab_U = "u";
inline constexpr const char* kVocab_V = "v";
inline constexpr const char* kVocab_W = "w";
inline constexpr const char* kVocab_X = "x";
inline constexpr const char* kVocab_Y = "y";
inline constexpr const char* kVocab_Z = "z";
inline constexpr const char* kVocab_FlightLevel = "flightLevel";
inline constexpr const char* kVocab_Ft = "ft";
inline constexpr const char* kVocab_Nm = "nm";
inline constexpr const char* kVocab_Del = "del";
inline constexpr const char* kVocab_Gnd = "gnd";
inline constexpr const char* kVocab_Twr = "twr";
inline constexpr const char* kVocab_App = "app";
inline constexpr const char* kVocab_Ctr = "ctr";
inline constexpr const char* kVocab_Point = "point";
inline constexpr const char* kVocab_Left = "left";
inline constexpr const char* kVocab_Right = "right";
inline constexpr const char* kVocab_Center = "center";
inline constexpr const char* kVocab_Deg = "deg";
inline constexpr const char* kVocab_Kts = "kts";
inline constexpr const char* kVocab_Mach = "mach";
inline constexpr const char* kVocab_Dep = "dep";

// ".word()"
std::string ATC_vocab_call(const std::string& word);

// The call of one digit at one place; empty for a digit outside 0-9 or an
// intonation outside 0-2.
std::string ConvertDigitToAlias(int digit, int intonation);
// The digits of n, most significant first; 0 and negative numbers give none.
std::string ConvertNumbersToAliases(int n);
// "27", "09L": the number, then left, right or center.
std::string ConvertRwyToAlias(const std::string& rwy);
// Units of 10 kHz: 12345 is one two three point four five.
std::string ConvertFreqToAliases(int freq);
// Feet: flight levels above 17999, else thousands and hundreds, then feet.
std::string ConvertAltitudeToAliases(int alt);
// Nautical miles.
std::string ConvertDistanceToAliases(int nm);
// An identifier spelled letter by letter and digit by digit.
std::string ConvertWordToAliases(const std::string& word);
