#pragma once
// What the ATC voices say: the vocabulary that spoken numbers, letters and
// words are made of, and one alias per transmission phrase. A phrase's
// template serves as its text alias and, split into runs of plain words
// that become recorded fragments, as its wave alias.

struct vocab_word {
  const char* call;    // the vocabulary call's name
  const char* text;    // what the text window shows
  const char* spoken;  // what the voice says
};

// Digits are spoken in three intonations; the words are their base.
inline constexpr const char* digit_words[10] = {"zero", "one", "two", "three", "four",
                                                "five", "six", "seven", "eight", "niner"};

inline constexpr const char* letter_words[26] = {
    "alfa",  "bravo",  "charlie", "delta",  "echo",    "foxtrot", "golf",    "hotel", "india",
    "juliet", "kilo",  "lima",    "mike",   "november", "oscar",  "papa",    "quebec", "romeo",
    "sierra", "tango", "uniform", "victor", "whiskey", "x-ray",   "yankee",  "zulu"};

inline constexpr vocab_word vocab_words[] = {
    {"hundred", "hundred", "hundred"},     {"thousand", "thousand", "thousand"},
    {"flightLevel", "flight level", "flight level"}, {"ft", "feet", "feet"},
    {"nm", "miles", "miles"},              {"del", "Delivery", "delivery"},
    {"gnd", "Ground", "ground"},           {"twr", "Tower", "tower"},
    {"app", "Approach", "approach"},       {"ctr", "Center", "center"},
    {"point", "point", "point"},           {"left", "left", "left"},
    {"right", "right", "right"},           {"center", "center", "center"},
    {"deg", "degrees", "degrees"},         {"kts", "knots", "knots"},
    {"mach", "mach", "mach"},              {"dep", "Departure", "departure"},
};

struct phrase {
  const char* signature;  // as the voice file writes it: name and parameters
  const char* text;       // the text alias
  const char* wave;       // the wave alias template; null: the text's
};

inline constexpr phrase phrases[] = {
    {".gateHold()", "hold at the gate, expect a short delay", nullptr},
    {".clrIFR(%d, %r, %a)", "cleared to .nav(%d) as filed, climb and maintain .alt(%a)", nullptr},
    {".sqwk(%c)", "squawk %c", "squawk .txdrCode(%c)"},
    {".clrLdg(%r)", "runway .rwy(%r) cleared to land", nullptr},
    {".clrTO(%r)", "runway .rwy(%r) cleared for takeoff", nullptr},
    {".offCourse()", "you appear to be off course", nullptr},
    {".resumeOwnNav()", "resume own navigation", nullptr},
    {".pilotCheckin()", "with you", nullptr},
    {".withMe()", "are you with me", nullptr},
    {".contact(%n, %r, %f)", "contact .atcRole(%r) on .freq(%f)", nullptr},
    {".altimeterICAO(%i, %a)", "%i altimeter %a", ".nav(%i) altimeter .altim(%a)"},
    {".altimeter(%a)", "altimeter %a", "altimeter .altim(%a)"},
    {".vectorsTo(%f)", "expect vectors to .nav(%f)", nullptr},
    {".leaveAirRdrTerm()", "leaving my airspace, radar service terminated", nullptr},
    {".flyHdg(%h)", "fly heading .hdg(%h)", nullptr},
    {".fieldInSight()", "field in sight", nullptr},
    {".reportFieldInSight()", "report field in sight", nullptr},
    {".clearVisApp(%r)", "cleared visual approach runway .rwy(%r)", nullptr},
    {".clearILSApp(%r)", "cleared ILS approach runway .rwy(%r)", "cleared I L S approach runway .rwy(%r)"},
    {".crossRwy(%r)", "cross runway .rwy(%r)", nullptr},
    {".hsRwy(%r)", "hold short of runway .rwy(%r)", nullptr},
    {".taxiGate(%g, %t)", "taxi to gate .gate(%g) via .taxiRte(%t)", nullptr},
    {".taxiRwy(%r, %t)", "taxi to runway .rwy(%r) via .taxiRte(%t)", nullptr},
    // A taxi clearance with no taxiway to name (the aircraft already on the
    // way in): its call ends in an empty route, which a call drops.
    {".taxiGate(%g)", "taxi to gate .gate(%g)", nullptr},
    {".taxiRwy(%r)", "taxi to runway .rwy(%r)", nullptr},
    {".crossAtAlt(%f, %a)", "cross .nav(%f) at .alt(%a)", nullptr},
    {".maintainBlockCrossBetweenAlt(%l, %h, %f, %c, %d)",
     "maintain block .alt(%l) to .alt(%h), cross .nav(%f) between .alt(%c) and .alt(%d)", nullptr},
    {".maintainBlockCrossAtAlt(%l, %h, %f, %c)", "maintain block .alt(%l) to .alt(%h), cross .nav(%f) at .alt(%c)",
     nullptr},
    {".maintainBlockAlt(%l, %h)", "maintain block .alt(%l) to .alt(%h)", nullptr},
    {".descPdCrossAtBelowAlt(%a, %f, %c)",
     "descend at pilot's discretion, maintain .alt(%a), cross .nav(%f) at or below .alt(%c)", nullptr},
    {".descPd(%a)", "descend at pilot's discretion, maintain .alt(%a)", nullptr},
    {".descMaintAltCrossAtBelowAlt(%a, %f, %c)", "descend and maintain .alt(%a), cross .nav(%f) at or below .alt(%c)",
     nullptr},
    {".clmbPdCrossAtAboveAlt(%a, %f, %c)",
     "climb at pilot's discretion, maintain .alt(%a), cross .nav(%f) at or above .alt(%c)", nullptr},
    {".clmbPd(%a)", "climb at pilot's discretion, maintain .alt(%a)", nullptr},
    {".clmbMaintAltCrossAtAboveAlt(%a, %f, %c)", "climb and maintain .alt(%a), cross .nav(%f) at or above .alt(%c)",
     nullptr},
    {".descNowAltCrossBetweenAlt(%a, %f, %c)", "descend now to .alt(%a), cross .nav(%f) at or above .alt(%c)",
     nullptr},
    {".descNowAltCrossAtAlt(%a, %f, %c)", "descend now to .alt(%a), cross .nav(%f) at .alt(%c)", nullptr},
    {".descNowAltDescPd(%a, %b)", "descend now to .alt(%a), then at pilot's discretion to .alt(%b)", nullptr},
    {".clmbNowAltCrossBetweenAlt(%a, %f, %c)", "climb now to .alt(%a), cross .nav(%f) at or above .alt(%c)",
     nullptr},
    {".clmbNowAltCrossAtAlt(%a, %f, %c)", "climb now to .alt(%a), cross .nav(%f) at .alt(%c)", nullptr},
    {".clmbNowAltClmbPd(%a, %b)", "climb now to .alt(%a), then at pilot's discretion to .alt(%b)", nullptr},
    {".descNowCross(%a, %f)", "descend now, cross .nav(%f) at .alt(%a)", nullptr},
    {".clmbNowCross(%a, %f)", "climb now, cross .nav(%f) at .alt(%a)", nullptr},
    {".descMaint(%a)", "descend and maintain .alt(%a)", nullptr},
    {".clmbMaint(%a)", "climb and maintain .alt(%a)", nullptr},
    {".speedBetween(%l, %h)", "maintain speed between %l and %h knots",
     "maintain speed between .altim(%l) and .altim(%h) knots"},
    {".speedFastAbove(%s)", "maintain %s knots or faster", "maintain .altim(%s) knots or faster"},
    {".speedSlowBelow(%s)", "maintain %s knots or slower", "maintain .altim(%s) knots or slower"},
    {".speed(%s)", "maintain %s knots", "maintain .altim(%s) knots"},
};

// Sounds that are not speech, each a wave alias with its file.
struct sound_alias {
  const char* call;
  const char* file;
};

inline constexpr sound_alias sound_aliases[] = {
    {".micOpen()", "mic_open.wav"}, {".micClose()", "mic_close.wav"}, {".bgWave()", "bg_ground.wav"},
    {".bgJet()", "bg_jet.wav"},     {".bgTurbo()", "bg_turbo.wav"},   {".bgProp()", "bg_prop.wav"},
    {".bgHelo()", "bg_helo.wav"},
};
