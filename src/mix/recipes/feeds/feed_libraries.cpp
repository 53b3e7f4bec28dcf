/*
 * Keeps the loaded feeds in one list for the whole process and tells whether a song or artist
 * belongs to a feed. scanFeedFolder picks files by name and passes each to loadFeed, which loads a
 * secondary library, flags some of its songs and appends it to the list. appendFeedLibraries hands
 * out plain pointers, so a feed must stay in the list while they are in use.
 */
#include "mix/recipes/feeds/feed_libraries.h"

#include "core/files/path.h"
#include "core/text/no_case.h"
#include "platform/file_system.h"

namespace velmora {
namespace {

constexpr std::wstring_view kFeedExtension = L".zbfeed";
// Other systems keep a file's attributes under its name with this prefix.
constexpr std::wstring_view kSidecarPrefix = L"._";

bool isFeedFile(const FolderEntry& entry) {
  // The name must be longer than the extension, so a bare ".zbfeed" does not count.
  return !entry.facts.isFolder && entry.name.size() > kFeedExtension.size() &&
         endsWithNoCase(entry.name, kFeedExtension) && !entry.name.starts_with(kSidecarPrefix);
}

bool isNewTo(const Library& library, const Song& song) {
  // The fingerprint is tested before it is dereferenced below. A song that is not analysed or has
  // no fingerprint is never new, and so is not flagged; otherwise a match by fingerprint, or by
  // artist, title and length, is enough to make it known.
  return song.isAnalysed() && song.fingerprint() &&
         !library.findSongByFingerprint(nullptr, *song.fingerprint()) &&
         !library.findSongByName(song.artist()->name(), song.title(), song.seconds);
}

bool isFeed(const Library* owner) { return owner && owner->isSecondary(); }

}  // namespace

std::vector<std::unique_ptr<Library>>& feedLibraries() {
  static std::vector<std::unique_ptr<Library>> feeds;
  return feeds;
}

void appendFeedLibraries(std::vector<const Library*>& target) {
  for (const auto& feed : feedLibraries()) target.push_back(feed.get());
}

void loadFeed(const Library& userLibrary, std::wstring_view path) {
  auto feed = Library::load(path, {.secondary = true, .markOwner = true});
  if (!feed) return;
  for (Song* song : feed->songs()) {
    if (isNewTo(userLibrary, *song)) song->setFlag(SongFlag::excluded);
  }
  feedLibraries().push_back(std::move(feed));
}

void scanFeedFolder(const Library& userLibrary, std::wstring_view folder) {
  const auto entries = listFolder(folder);
  if (!entries) return;
  for (const FolderEntry& entry : *entries) {
    if (isFeedFile(entry)) loadFeed(userLibrary, joinPath(folder, entry.name));
  }
}

bool isFeedSong(const Song& song) { return isFeed(song.getField(SongField::owner)); }

bool isFeedArtist(const MixItem& item) {
  const Artist* artist = item.getObject<Artist>();
  return artist && isFeed(artist->getField(ArtistField::owner));
}

}  // namespace velmora
