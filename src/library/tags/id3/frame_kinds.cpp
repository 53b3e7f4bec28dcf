/*
 * Maps frame ids and tag fields to the kinds in kFrameKinds, and tells whether an id is known at
 * all. The list of known ids is wider than that table: it also holds frames that are not read,
 * with three-letter and four-letter ids mixed.
 */
#include "library/tags/id3/frame_kinds.h"

#include <algorithm>

namespace velmora {
namespace {

// clang-format off
constexpr std::string_view knownFrameIds[] = {
    "AENC", "APIC", "ASPI", "BUF", "CHAP", "CNT", "COM", "COMM", "COMR", "CRA", "CRM", "CTOC",
    "ENCR", "EQU", "EQU2", "EQUA", "ETC", "ETCO", "GEO", "GEOB", "GRID", "IPL", "IPLS", "LINK",
    "LNK", "MCDI", "MCI", "MLL", "MLLT", "OWNE", "PCNT", "PIC", "POP", "POPM", "POSS", "PRIV",
    "RBUF", "REV", "RVA", "RVA2", "RVAD", "RVRB", "SEEK", "SIGN", "SLT", "STC", "SYLT", "SYTC",
    "TAL", "TALB", "TBP", "TBPM", "TCM", "TCMP", "TCO", "TCOM", "TCON", "TCOP", "TCR", "TDA",
    "TDAT", "TDEN", "TDLY", "TDOR", "TDRC", "TDRL", "TDTG", "TDY", "TEN", "TENC", "TEXT", "TFLT",
    "TFT", "TIM", "TIME", "TIPL", "TIT1", "TIT2", "TIT3", "TKE", "TKEY", "TLA", "TLAN", "TLE",
    "TLEN", "TMCL", "TMED", "TMOO", "TMT", "TOA", "TOAL", "TOF", "TOFN", "TOL", "TOLY", "TOPE",
    "TOR", "TORY", "TOT", "TOWN", "TP1", "TP2", "TP3", "TP4", "TPA", "TPB", "TPE1", "TPE2", "TPE3",
    "TPE4", "TPOS", "TPRO", "TPUB", "TRC", "TRCK", "TRD", "TRK", "TRSN", "TRSO", "TSI", "TSIZ",
    "TSOA", "TSOP", "TSOT", "TSRC", "TSS", "TSSE", "TSST", "TT1", "TT2", "TT3", "TXT", "TXX",
    "TXXX", "TYE", "TYER", "UFI", "UFID", "ULT", "USER", "USLT", "WAF", "WAR", "WAS", "WCM", "WCOM",
    "WCOP", "WCP", "WOAF", "WOAR", "WOAS", "WORS", "WPAY", "WPB", "WPUB", "WXX", "WXXX", "XDOR",
    "XSOP",
};
// clang-format on
static_assert(std::ranges::is_sorted(knownFrameIds));

}  // namespace

// The first matching row wins: "TXXX" stands in the rows of both `analysis` and `fingerprint`, and
// gives `analysis`.
std::optional<ID3FrameKind> frameKindOfId(std::string_view id) {
  for (const FrameKindInfo& info : kFrameKinds) {
    if (info.id == id || info.shortId == id) return info.kind;
  }
  return std::nullopt;
}

// Rows without a field never match. The search result is dereferenced unchecked, so `field` must
// be one that has a row.
ID3FrameKind frameKindOfField(TagField field) {
  return std::ranges::find(kFrameKinds, field, &FrameKindInfo::field)->kind;
}

// The binary search relies on the sorted order that the static_assert enforces.
bool isKnownFrameId(std::string_view id) { return std::ranges::binary_search(knownFrameIds, id); }

}  // namespace velmora
