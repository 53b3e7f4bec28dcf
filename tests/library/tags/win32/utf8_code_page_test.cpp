// This program carries the stand-in player's manifest, so its ANSI code page is UTF-8, as under
// Windows' setting of UTF-8 for worldwide language support.

#include <windows.h>

#include "../song_fixture.h"

namespace velmora {
namespace {

using UnderTheUtf8CodePage = SongFixture;

TEST_F(UnderTheUtf8CodePage, NarrowTagTextThatIsNotUtf8IsReadAsWindows1252) {
  ASSERT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
  const std::string audio = mpegFrames(20);
  const struct {
    const char* what;
    std::string bytes;
    const wchar_t* title;
    const wchar_t* artist;
  } cases[] = {
      {"Latin-1 trailer", audio + id3v1Trailer("Caf\xE9 No\xEBl", "Bj\xF6rk"),
       L"Caf\u00E9 No\u00EBl", L"Bj\u00F6rk"},
      {"Latin-1 frames", id3Tag(latin1TitleAndArtistFrames(), 3, 1024) + audio,
       L"\u00C6r\u00F8 Caf\u00E9", L"Sigur R\u00F3s"},
      {"Windows-1252 beyond Latin-1",
       id3Tag(id3TextFrame("TIT2", "\x93Hi\x94") + id3TextFrame("TPE1", "\x80 Trio")) + audio,
       L"\u201CHi\u201D", L"\u20AC Trio"},
      {"UTF-8 frame and trailer",
       id3Tag(id3TextFrame("TIT2", "Caf\xC3\xA9")) + audio + id3v1Trailer("Old", "Bj\xC3\xB6rk"),
       L"Caf\u00E9", L"Bj\u00F6rk"}};
  for (const auto& [what, bytes, title, artist] : cases) {
    const ID3Reader tags = tagsOf(bytes);
    EXPECT_EQ(tags.getTitle(), title) << what;
    EXPECT_EQ(tags.getArtist(), artist) << what;
  }
}

}  // namespace
}  // namespace velmora
