/*
 * Packs a song's analysis and fingerprint into the data that a file's tags hold, and takes them
 * back from there. Each is a fixed description, a zero byte where a separator is wanted, and
 * base64 text. When loading, the analysis has to come first, since a fingerprint is accepted only
 * for an analysed song.
 */
#include "core/tag_descriptions.h"
#include "core/text/base64.h"
#include "library/collection/statistics.h"
#include "library/records/album.h"
#include "library/records/analysis_blob.h"
#include "library/records/artist.h"
#include "library/records/song.h"
#include "library/tags/tag_source.h"

namespace velmora {
namespace {

std::string withDescription(std::string_view description, bool withSeparator,
                            std::string_view base64) {
  std::string data(description);
  if (withSeparator) data += '\0';
  return data.append(base64);
}

// The base64 text of `data`; empty unless it carries that description.
std::string_view withoutDescription(const StoredData& data, std::string_view description) {
  std::string_view bytes = data.bytes;
  // One closing zero byte is no part of the base64.
  if (bytes.ends_with('\0')) bytes.remove_suffix(1);
  const std::size_t start = description.size() + (data.separator ? 1 : 0);
  // With a description of 10 bytes and a separator the base64 begins at 11, so data of 11 bytes or
  // fewer has none.
  if (bytes.size() <= start || !bytes.starts_with(description)) return {};
  return bytes.substr(start);
}

// The album's average is preferred. Where it gives nothing the artist's mean steps in, and without
// an artist there are no group values.
std::optional<AnalysisValues> groupValuesOf(const Song& song) {
  if (song.album()) {
    if (auto values = averageAnalysis(song.album()->songs(), kMinimumProfileSongs)) return values;
  }
  return song.artist() ? song.artist()->getMeanAnalysis() : std::nullopt;
}

}  // namespace

std::string Song::getAnalysisText() const {
  if (!isAnalysed()) return {};
  return AnalysisBlob{has(SongFlag::processed), serverValue, analysis, groupValuesOf(*this)}
      .toBase64();
}

std::string Song::makeAnalysisTagData(bool withSeparator) const {
  if (!isAnalysed()) return {};
  return withDescription(analysisTagDescription, withSeparator, getAnalysisText());
}

std::string Song::makeFingerprintTagData(bool withSeparator) const {
  if (!fingerprint_) return {};
  return withDescription(fingerprintTagDescription, withSeparator,
                         base64Encode(fingerprint_->pack()));
}

bool Song::loadAnalysisFromTag(const TagSource& tags) {
  const auto blob =
      AnalysisBlob::fromBase64(withoutDescription(tags.getAnalysisData(), analysisTagDescription));
  setFlag(SongFlag::hasAnalysisTag, blob.has_value());
  if (!blob) return false;

  serverValue = blob->serverValue;
  // A song with both results keeps its own analysis; only serverValue and hasAnalysisTag have been
  // updated by then.
  if (fingerprint_ && isAnalysed()) return false;
  analysis = blob->values;
  clearFlag(SongFlag::needsLookup);
  setFlag(SongFlag::analysed);
  return true;
}

bool Song::loadFingerprintFromTag(const TagSource& tags) {
  if (!isAnalysed()) return false;
  const std::string_view text =
      withoutDescription(tags.getFingerprintData(), fingerprintTagDescription);
  Fingerprint stored;
  // Failure leaves the song as it was, as unpacking goes into a local fingerprint.
  if (!stored.unpack(base64Decode(text))) return false;

  setFingerprint(stored);
  setFlag(SongFlag::processed);
  clearFlag(SongFlag::needsLookup | SongFlag::submitPending);
  clearDigests();
  return true;
}

}  // namespace velmora
