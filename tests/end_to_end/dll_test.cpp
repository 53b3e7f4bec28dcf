/*
 * Tests the built DLL itself, first as an image and then at work in a player. The first test loads
 * it and reads its export and import tables from memory. The second processes real clips, builds a
 * playlist, quits, and then starts another player on the same home to see that the results were
 * kept.
 */
#include <windows.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/text/encoding.h"
#include "core/text/no_case.h"
#include "plugin/resources/resource_ids.h"
#include "standins/player/driver/first_run.h"
#include "standins/player/host/music_folder.h"
#include "support/temp_dir.h"

namespace velmora::standin {
namespace {

// The tables of a DLL's image.
class Image {
 public:
  // The module stays loaded as long as the Image, because the tables are read in place; the names
  // are returned as copies.
  explicit Image(const std::string& path) : module_(loadModule(path)) {}

  std::vector<std::string> exports() const {
    const auto& table = *at<IMAGE_EXPORT_DIRECTORY>(directory(IMAGE_DIRECTORY_ENTRY_EXPORT));
    // Sized by functions, not names, so a function exported by ordinal alone would show up as an
    // empty name and fail the comparison.
    std::vector<std::string> names(table.NumberOfFunctions);
    for (DWORD i = 0; i < table.NumberOfNames; ++i) {
      names.at(i) = at<char>(at<DWORD>(table.AddressOfNames)[i]);
    }
    return names;
  }

  std::vector<std::string> imports() const {
    std::vector<std::string> names;
    const auto* entry = at<IMAGE_IMPORT_DESCRIPTOR>(directory(IMAGE_DIRECTORY_ENTRY_IMPORT));
    // The table has no count; an entry whose Name is 0 ends it. Names are lowered because their
    // case differs between import libraries.
    for (; entry->Name != 0; ++entry) names.push_back(lowerCased(at<char>(entry->Name)));
    return names;
  }

 private:
  template <class T>
  const T* at(DWORD offset) const {
    return pointerFrom<const T>(numberFrom(module_.get()) + offset);
  }
  DWORD directory(int entry) const {
    // e_lfanew is the offset of the NT headers from the start of the image, where the DOS header
    // lies.
    const auto* headers = at<IMAGE_NT_HEADERS>(at<IMAGE_DOS_HEADER>(0)->e_lfanew);
    return headers->OptionalHeader.DataDirectory[entry].VirtualAddress;
  }

  Module module_;
};

TEST(Dll, HasOneUndecoratedExportAndNeedsOnlyWhatWindowsShips) {
  const Image image(builtPlugin());

  EXPECT_THAT(image.exports(), testing::ElementsAre("winampGetMediaLibraryPlugin"));
  // An empty list would pass the subset check below, so this proves that imports were found at
  // all.
  EXPECT_THAT(image.imports(), testing::Contains("kernel32.dll"));
  EXPECT_THAT(image.imports(),
              testing::IsSubsetOf({"advapi32.dll", "comctl32.dll", "crypt32.dll", "gdi32.dll",
                                   "kernel32.dll", "msvcrt.dll", "ole32.dll", "oleaut32.dll",
                                   "shell32.dll", "user32.dll", "ws2_32.dll", "wsock32.dll"}));
}

TEST(Dll, DecodesThroughThePlayerMixesAndUnloads) {
  const TempDir folder;
  const Home home(wideToMultiByte(folder.path()));
  home.setSetting("showWelcome", "0");
  home.setSetting("processorUse", "0");
  home.setSetting("variety", "0");
  const std::vector<Track> clips = scanMusicFolder(besideProgram("..\\clips"));
  Player player({.home = home, .database = clips});

  startProcessing(player);
  waitForProcessing(player);
  EXPECT_EQ(controlText(player.view(), IDC_VIEW_STATUS), "3 tracks are mixable");
  player.sendRecords({clips.at(1)});
  player.click(player.view(), IDC_VIEW_PLAY);

  const Playlist playlist = player.playlist();
  // Stops the test here on a wrong size, as the lines below index into the list.
  ASSERT_EQ(playlist.tracks.size(), 3u);
  EXPECT_EQ(playlist.tracks[0].title, "Coherence");
  EXPECT_EQ(playlist.tracks[0].seconds, 15);
  player.quit();
  // A null handle shows that quitting really unloaded the plug-in.
  EXPECT_EQ(GetModuleHandleA("ml_zelka.dll"), nullptr);
  EXPECT_NE(GetFileAttributesA(home.cachePath().c_str()), INVALID_FILE_ATTRIBUTES);

  // This player is never told to process anything, so the status must come from the cache that the
  // first one saved.
  Player withoutDecoder({.home = home, .decoder = ""});
  EXPECT_EQ(withoutDecoder.songStatus(clips[0].file), "Analyzed");
}

}  // namespace
}  // namespace velmora::standin
