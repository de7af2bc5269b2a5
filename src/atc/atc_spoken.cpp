/*
 * Turns numbers, runways, frequencies, altitudes and identifiers into vocabulary calls, one digit
 * or letter at a time. Digits pass through ConvertDigitToAlias, which picks the form for the
 * digit's place and returns an empty string when out of range, so bad input gives fewer calls and
 * no error. No state is kept between calls.
 */
#include "atc/atc_spoken.h"

#include <cctype>
#include <cstdlib>
#include <vector>

std::string ATC_vocab_call(const std::string& word) { return "." + word + "()"; }

std::string ConvertDigitToAlias(int digit, int intonation)
{
  if (digit < 0 || digit > 9 || intonation < intonation_beg || intonation > intonation_end) return "";
  return ATC_vocab_call(kVocab_Digits[digit][intonation]);
}

std::string ConvertNumbersToAliases(int n)
{
  std::vector<int> digits;
  // Each digit goes in at the front, so 250 becomes 2, 5, 0 and is spoken as ".2beg() .5mid()
  // .0end()".
  for (; n > 0; n /= 10) digits.insert(digits.begin(), n % 10);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i == 0) {
      out += ConvertDigitToAlias(digits[i], intonation_beg) + " ";
    } else if (i + 1 < digits.size()) {
      out += ConvertDigitToAlias(digits[i], intonation_mid) + " ";
    } else {
      out += ConvertDigitToAlias(digits[i], intonation_end);
    }
  }
  return out;
}

std::string ConvertRwyToAlias(const std::string& rwy)
{
  // A name of any length but 2 or 3 gives an empty string. atoi drops a leading zero, so "09L" is
  // spoken as nine left.
  if (rwy.size() == 2) return ConvertNumbersToAliases(std::atoi(rwy.c_str()));
  if (rwy.size() != 3) return "";
  std::string out = ConvertNumbersToAliases(std::atoi(rwy.substr(0, 2).c_str())) + " ";
  switch (rwy[2]) {
    case 'l':
    case 'L': out += ATC_vocab_call(kVocab_Left); break;
    case 'r':
    case 'R': out += ATC_vocab_call(kVocab_Right); break;
    case 'c':
    case 'C': out += ATC_vocab_call(kVocab_Center); break;
    default: break;
  }
  return out;
}

std::string ConvertFreqToAliases(int f)
{
  std::string out = ConvertDigitToAlias(f / 10000, intonation_beg) + " ";
  out += ConvertDigitToAlias((f % 10000) / 1000, intonation_mid) + " ";
  out += ConvertDigitToAlias((f % 1000) / 100, intonation_mid) + " ";
  out += ATC_vocab_call(kVocab_Point) + " ";
  // A final 0 is not spoken, and the digit before it takes the end form: 12350 is one two three
  // point five, and 11800 is one one eight point zero.
  if (f % 10 != 0) {
    out += ConvertDigitToAlias((f % 100) / 10, intonation_mid) + " ";
    out += ConvertDigitToAlias(f % 10, intonation_end);
  } else {
    out += ConvertDigitToAlias((f % 100) / 10, intonation_end);
  }
  return out;
}

std::string ConvertAltitudeToAliases(int a)
{
  const int t = a / 10000, h = (a % 10000) / 1000, c = (a % 1000) / 100;
  if (a > 17999) {
    // The last digit is a fixed 0, so hundreds are not spoken: 35700 is flight level three five
    // zero.
    return ATC_vocab_call(kVocab_FlightLevel) + " " + ConvertDigitToAlias(t, intonation_beg) + " " +
           ConvertDigitToAlias(h, intonation_mid) + " " + ConvertDigitToAlias(0, intonation_end);
  }
  std::string out;
  if (t != 0) out += ConvertDigitToAlias(t, intonation_beg) + " ";
  if (t != 0 || h != 0) {
    // A digit's form depends on whether another came before it: 12500 uses 1beg, 2mid and 5end,
    // while 500 uses 5beg.
    out += ConvertDigitToAlias(h, t != 0 ? intonation_mid : intonation_beg) + " " + ATC_vocab_call(kVocab_Thousand);
    if (c != 0) out += " ";
  }
  if (c != 0) {
    out += ConvertDigitToAlias(c, (t != 0 || h != 0) ? intonation_end : intonation_beg) + " " +
           ATC_vocab_call(kVocab_Hundred);
  }
  return out + " " + ATC_vocab_call(kVocab_Ft);
}

std::string ConvertDistanceToAliases(int nm) { return ConvertNumbersToAliases(nm) + " " + ATC_vocab_call(kVocab_Nm); }

std::string ConvertWordToAliases(const std::string& w)
{
  std::string out;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const char ch = w[i];
    if (ch >= 'a' && ch <= 'z') {
      out += ATC_vocab_call(std::string(1, ch));
    } else if (ch >= 'A' && ch <= 'Z') {
      out += ATC_vocab_call(std::string(1, static_cast<char>(ch - 'A' + 'a')));
    } else if (ch >= '0' && ch <= '9') {
      // The place is counted over the whole word, letters included: in "N12" the 1 takes the
      // middle form and the 2 the end form.
      const int place = i == 0 ? intonation_beg : (i + 1 == w.size() ? intonation_end : intonation_mid);
      out += ConvertDigitToAlias(ch - '0', place);
    }
    if (i + 1 < w.size()) out += " ";
  }
  return out;
}
