/*
 * Pairs language codes with English display names in a compile-time table and sets the code to
 * fall back on. Both constants are inline, so source files that include them share one object
 * each. The fallback is itself among the 70 entries, so a search of the table by that code finds
 * it.
 */
#pragma once

#include <array>
#include <string_view>

namespace velmora {

// Both members are views of string literals, which live as long as the program, so entries can be
// copied freely. The array size is fixed: an entry too many fails to compile, but one too few
// leaves an entry with empty views at the end.
struct ID3Language {
  // Not in sorted order, as "afk" comes before "aae", so finding a code takes a linear search.
  std::string_view code;
  std::wstring_view name;
};

// The language of a comment or of lyrics that name none.
inline constexpr std::string_view kDefaultID3Language = "eng";

// The languages on offer for comments and lyrics.
// clang-format off
inline constexpr std::array<ID3Language, 70> kID3Languages = {{
    {"afk", L"Afrikaans"}, {"aae", L"Albanian"}, {"abv", L"Arabic"}, {"arm", L"Armenian"},
    {"azb", L"Azeri"}, {"bsq", L"Basque"}, {"ruw", L"Belarusian"}, {"bng", L"Bengali"},
    {"blg", L"Bulgarian"}, {"bms", L"Burmese"}, {"cln", L"Catalan"}, {"chn", L"Chinese"},
    {"src", L"Serbo-Croatian"}, {"czc", L"Czech"}, {"dns", L"Danish"}, {"dut", L"Dutch"},
    {"eng", L"English"}, {"est", L"Estonian"}, {"prs", L"Farsi"}, {"fin", L"Finnish"},
    {"frm", L"French"}, {"gln", L"Galician"}, {"geo", L"Georgian"}, {"ger", L"German"},
    {"grk", L"Greek"}, {"gjr", L"Gujarati"}, {"hbr", L"Hebrew"}, {"hnd", L"Hindi"},
    {"hng", L"Hungarian"}, {"ice", L"Icelandic"}, {"inz", L"Indonesian"}, {"itn", L"Italian"},
    {"jpn", L"Japanese"}, {"kjv", L"Kannada"}, {"knk", L"Konkani"}, {"kkn", L"Korean"},
    {"lat", L"Latvian"}, {"lit", L"Lithuanian"}, {"mkj", L"Macedonian"}, {"mli", L"Malay"},
    {"mjs", L"Malayalam"}, {"mbf", L"Maori"}, {"mls", L"Maltese"}, {"mrt", L"Marathi"},
    {"khk", L"Mongolian"}, {"nrk", L"Norwegian"}, {"pql", L"Polish"}, {"por", L"Portuguese"},
    {"qcl", L"Quechua"}, {"rum", L"Romanian"}, {"rus", L"Russian"}, {"skt", L"Sanskrit"},
    {"slo", L"Slovak"}, {"slv", L"Slovenian"}, {"spn", L"Spanish"}, {"swa", L"Swahili"},
    {"swd", L"Swedish"}, {"syc", L"Syriac"}, {"tcv", L"Tamil"}, {"ttr", L"Tatar"},
    {"tcw", L"Telugu"}, {"thj", L"Thai"}, {"trk", L"Turkish"}, {"ukr", L"Ukrainian"},
    {"urd", L"Urdu"}, {"uzb", L"Uzbek"}, {"vie", L"Vietnamese"}, {"wls", L"Welsh"},
    {"xos", L"Xhosa"}, {"zuu", L"Zulu"},
}};
// clang-format on

}  // namespace velmora
