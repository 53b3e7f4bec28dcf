/*
 * Builds cache files in memory for the loading tests, by appending numbers and texts in the order
 * in which a reader takes them. Nothing in the bytes names a field, so the order and width of each
 * call is the format, and one value too many or too few shifts everything after it. fullCache()
 * writes one rich file of version 32, while smallCache() lets the version decide which fields
 * exist and how wide they are. Both write header, groups, songs and tail in that order.
 */
#include "support/cache_image.h"

#include <bit>
#include <stdexcept>

#include "core/streams/memory_streams.h"

namespace velmora {

// Writes the high byte first: 0x1234 in two bytes gives 12 34. Bits above the size are dropped and
// negative values keep their two's complement form. The size may be at most 8, since a wider shift
// is undefined.
CacheImage& CacheImage::number(std::int64_t value, int size) {
  while (size-- > 0) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * size)));
  return *this;
}

CacheImage& CacheImage::real(double value) { return int64(std::bit_cast<std::int64_t>(value)); }

// The count is in bytes and not in characters, so "Bj\xC3\xB6rn" counts 6. It has 16 bits, which
// limits a text to 65,535 bytes.
CacheImage& CacheImage::text(std::string_view text) {
  int16(static_cast<int>(text.size()));
  for (const char c : text) byte(c);
  return *this;
}

// For example, run(4, 4, 10) writes 10, 11, 12 and 13 in four bytes each, so a reader that is off
// by one gets a wrong value.
CacheImage& CacheImage::run(int count, int size, int first) {
  for (int i = 0; i < count; ++i) number(first + i, size);
  return *this;
}

namespace {

void addProperty(CacheImage& c, int field, std::string_view key, std::string_view value) {
  c.byte(field).byte(1).int32(1).text(key).text(value);
}

void addFullHeader(CacheImage& c) {
  c.byte(32).int32(0);
  c.int32(1).text("Extra").int32(0).byte(0).int32(0).int64(0);
  c.int32(77);                                                  // Genre version.
  c.byte(4).byte(1).int32(1234).byte(150).text("note");         // Fields of the library.
  c.byte(201).byte(1).int32(2).run(4, 4, 10).int32(3).byte(0);  // Column layout.
  addProperty(c, 200, "owner", "me");
  c.int64(1'200'000'000).byte(1).byte(0).int64(kImageSession);
  c.byte(0).byte(1).int32(1).text("C:\\Music").byte(0).byte(1);    // Folders.
  c.int32(0);                                                      // Playlists.
  c.int32(1).byte(5).byte(0).byte(1).byte(0).text("Old").byte(0);  // A filter.
  c.int32(1).int32(5).int32(4).text("1990").text("1999");
  c.int32(0);
}

void addFullGroups(CacheImage& c) {
  c.int32(2).int64(5).int32(6).int32(7).text("Rock").int64(0).int32(0).int32(0).text("Jazz");

  c.int32(2).text("Ann").int32(9).byte(2).byte(200).int32(2).run(2, 4, 40);
  addProperty(c, 201, "from", "Oslo");
  // The bits in 0x18 announce the numbers, the 35 reals and the 16 bytes that follow. The second
  // artist has 0 here and only an int64 after it.
  c.int32(0x18).int64(1000).int32(42).int32(3).byte(1);
  for (int i = 0; i < 35; ++i) c.real(i + 0.5);
  c.int32(12).run(16, 1, 0xA0);
  c.text("Bj\xC3\xB6rn").int32(0).byte(0).int32(0).int64(0);

  c.int32(2).byte(1);
  addProperty(c, 200, "label", "x");
  c.int32(8).text("The First").byte(0).int32(0).text("Second");
}

void addFullSongs(CacheImage& c) {
  c.int32(2);
  // The 11 is the number of custom fields on the next lines, up to and including "mood". Adding or
  // removing a field means changing it too.
  c.run(16, 1, 0).int32(-5).byte(11);
  c.byte(9).int32(3).byte(1).int32(1).byte(5).int32(4).byte(8).int32(999).byte(10).text("Pub");
  c.byte(201).run(20, 1, 1).byte(202).run(20, 1, 101).byte(203).real(-6.5);
  c.byte(50).int32(1).byte(120).text("t");
  addProperty(c, 200, "mood", "calm");
  c.int64(1'100'000'000).text("Alpha").int16(1).int32(0);
  // A text gets the next free index when it first appears: a.mp3 is 1 and the folder is 2. The
  // second song adds B.mp3 as 3 and then names the folder by its 2 alone, without the text.
  c.int32(1).text("a.mp3").int32(2).text("C:\\Music").int32(0);
  // 300 does not fit in one byte, and 40000 would come out as -25536 if read as signed.
  c.int16(1999).int16(300).int16(40000).int16(192).int64(5'000'000).int64(-1);
  // The bit 0x8 announces the 280 numbers and the four bytes; the 35 numbers at the end are there
  // without it, as in the second song.
  c.int32(0x0800080B).run(280, 2, -140).byte(200).byte(60).byte(50).byte(40).run(35, 2, -17);

  c.run(16, 1, 0).int32(0).byte(1).byte(205).real(0).int64(1).text("Beta").int16(0).int32(1);
  c.int32(3).text("B.mp3").int32(2).int32(1);
  c.run(4, 2, 0).int64(0).int64(0).int32(0x40).run(35, 2, 0);
}

// Kind 0 is a single zero byte. Kinds 1 to 3 share the last line, 2 and 3 put "k" before it, and 3
// also starts with a counted list.
void addPlaylistSeeds(CacheImage& c, int kind) {
  c.byte(kind != 0);
  if (kind == 0) return;
  c.byte(kind);
  if (kind == 3) c.int32(1).text("s");
  if (kind >= 2) c.text("k");
  c.text("n").int32(1).byte(0x15).int32(2).run(2, 4, 0).int32(0);
}

void addPlaylists(CacheImage& c) {
  c.int32(10);
  int seedKind = 0;
  // Each playlist starts with its own version. The four of version 7 take the seed kinds 0 to 3 in
  // turn, and the count of 10 above has to match this list.
  for (const int v : {1, 2, 3, 4, 5, 6, 7, 7, 7, 7}) {
    c.byte(v);
    if (v == 7) addPlaylistSeeds(c, seedKind++);
    if (v >= 6) c.int64(1);
    // Writes no bytes below version 3, then two, three for version 4 and four from 5 on.
    c.run((v >= 5) + (v >= 4) + 2 * (v >= 3), 1, 1);
    if (v >= 2) c.byte(1).byte(1).int32(1);
    c.text("a").text("b").int64(1).int32(1).text("c");
  }
}

// Each condition gives the versions that have the field. Version 5, for example, has its version
// byte, one more byte and two int64, 18 bytes in all, while 1 and 8 have the version byte alone.
void addHeader(CacheImage& c, int v, bool exactArtistNames) {
  c.byte(v);
  if (v >= 30) c.int32(0);
  if (v >= 27) c.int32(0).int32(77);
  if (v >= 24) c.byte(0);
  if (v >= 23) c.int64(1'200'000'000);
  if (v >= 22) c.byte(1);
  if (v >= 21) c.byte(0);
  if (v >= 19) c.int64(kImageSession);
  if (v >= 15) c.byte(0);
  if (v >= 14) c.byte(0).int32(1).text("C:");
  if (v >= 16) c.byte(1).byte(0);
  if (v >= 12) {
    addPlaylists(c);
    c.int32(1).byte(1).byte(1).int32(0);
  }
  if (v >= 11 && v <= 18) c.int32(9);
  if (v >= 9) c.int32(exactArtistNames);
  if (v >= 6 && v <= 7) c.byte(1).int64(9);
  if (v >= 4 && v <= 7) c.byte(0);
  if (v >= 3 && v <= 7) c.int64(9);
  if (v >= 2 && v <= 5) c.int64(9);
}

void addGroups(CacheImage& c, int v, const std::vector<std::string_view>& artists) {
  c.int32(1);
  if (v >= 25) c.int64(5).int32(6).int32(7);
  c.text("Rock").int32(std::ssize(artists));
  for (const std::string_view name : artists) {
    c.text(name);
    if (v >= 27) c.int32(9);
    if (v >= 26) c.byte(0);
    if (v >= 25) c.int32(0x8);
    if (v >= 13) c.int64(1000).int32(42).int32(3).byte(0);
    if (v >= 30) c.run(16, 1, 0);
  }
  c.int32(1);
  if (v >= 26) c.byte(0);
  c.int32(8);
  // Up to version 4 an album has an id of its own, and addSongRecord() refers to it by 500 plus
  // the index. Change both together.
  if (v <= 4) c.int32(500);
  c.text("Zoo");
}

void addSongRecord(CacheImage& c, int v, const ImageSong& song) {
  // Any index beyond the table announces a new text.
  constexpr int kNewText = 1000;
  if (v >= 29) c.run(16, 1, 1);
  // int32() returns the image itself, so the callback goes on right behind the number. It has to
  // write at least the count of fields, even if that is 0.
  if (v >= 17) song.fields(c.int32(55));
  if (v >= 7) c.int64(1'100'000'000);
  c.text("\xC2\x80");
  if (v < 17) c.byte(1);
  c.int16(song.genre).int32(song.artist).int32(kNewText).text(song.file).int32(kNewText).text("C:");
  // Album 0 becomes 500 in version 4 and stays 0 in version 5. A negative index is written as it
  // is in either.
  c.int32(v <= 4 && song.album >= 0 ? 500 + song.album : song.album);
  c.int16(1999).number(200, v >= 28 ? 2 : 1);
  // Below version 17 one int32 takes the place of both numbers, so the song's bitrate is not
  // written.
  v >= 17 ? c.int16(241).int16(song.bitrate) : c.int32(241);
  c.int64(5000).int64(6000).number(song.flags, v >= 17 ? 4 : 2);
  if (song.flags & 0x8) c.run(280, 2, 0).run(4, 1, 1);
  c.run(35, 2, -17);
}

}  // namespace

Bytes fullCache() {
  CacheImage image;
  addFullHeader(image);
  addFullGroups(image);
  addFullSongs(image);
  // This zero stands where smallCache() writes its tail.
  return image.byte(0).bytes;
}

Bytes smallCache(int version, const ImageContent& content) {
  CacheImage image;
  addHeader(image, version, content.exactArtistNames);
  addGroups(image, version, content.artists);
  image.int32(std::ssize(content.songs));
  for (const ImageSong& song : content.songs) addSongRecord(image, version, song);
  if (version >= 20) {
    image.byte(1).byte(1).int32(1);
    image.int32(1).int32(0);  // An entry without pairs does not count.
    // The two pairs are (0, 1) and (2, 3).
    image.int32(1000).text("word").int32(2).run(4, 4, 0);
  }
  return image.bytes;
}

std::unique_ptr<Library> loadImage(const Bytes& bytes, const LoadOptions& options) {
  MemoryDataInput in(bytes);
  return Library::loadFromStream(in, {}, options);
}

Bytes imageOf(Library& library) {
  MemoryDataOutput out;
  // Throwing ends the test here, so that a partly written image is never compared.
  if (!library.writeToStream(out, 32)) throw std::runtime_error("The library was not written");
  return out.takeBytes();
}

}  // namespace velmora
