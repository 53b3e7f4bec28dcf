/*
 * Writes an INI file, lets the store read it, and checks the resulting settings or the text
 * written back. Reading also has effects elsewhere: the server and proxy settings go to the shared
 * transport settings, and the processor use to a global throttle of the analysis. The last tests
 * need no file; they check how settings turn into those of a mix, and a path.
 */
#include "plugin/settings/settings.h"

#include <gmock/gmock.h>

#include "analysis/analysis_controls.h"
#include "core/text/encoding.h"
#include "plugin/host/host.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::Not;

class StoredSettings : public testing::Test {
 protected:
  const Settings& read(const std::string& keys) {
    writeFile(path_, "[ml_zelka]\r\n" + keys);
    store_.readSettings();
    return store_.values();
  }

  std::string written() const {
    store_.writeSettings();
    return readTextFile(path_);
  }

  ProxySettings proxy() const { return transport_.snapshot().proxy; }

  TempDir folder_;
  std::wstring path_ = folder_.path(L"player.ini");
  TransportSettings transport_;
  // Takes the path and refers to the transport settings, so both have to be declared before it.
  SettingsStore store_{wideToMultiByte(path_), transport_};
};

TEST_F(StoredSettings, AnEmptySectionIsWrittenBackAsTheDefaults) {
  read("");
  // The comparison is exact, so the order of the keys counts too. `numThreads`, which the next
  // test reads, is not among the keys written.
  EXPECT_EQ(written(),
            "[ml_zelka]\r\nuseServer=1\r\nuseProxy=0\r\nproxyHost=" + defaultServerHost() +
                "\r\nproxyPort=80\r\nauthorizeProxy=0\r\nproxyUser=\r\nproxyPass=\r\n"
                "checkForSoftwareUpdates=1\r\nshowWelcome=1\r\ngenrePreference=100\r\n"
                "variety=4\r\nshowIdeas=1\r\nprocessorUse=1\r\nmixSize=20\r\nmixType=0\r\n"
                "includeSeed=1\r\nrejectArtists=0\r\nrejectSize=0\r\nrejectType=0\r\n");
}

TEST_F(StoredSettings, OddValuesAreReadByTheirOwnRules) {
  const Settings& settings =
      read("useServer=2\nshowIdeas=2\nvariety=high\nrejectSize=12 songs\nnumThreads=0\nproxyHost=" +
           std::string(100, 'h'));
  // A 2 does not switch the server on, though for `showIdeas` it counts as true.
  EXPECT_FALSE(transport_.snapshot().useServer);
  EXPECT_TRUE(settings.showIdeas);
  // A text without a number gives the default, while "12 songs" is read up to its first non-digit.
  EXPECT_EQ(settings.variety, 4);
  EXPECT_EQ(settings.rejectSize, 12);
  EXPECT_EQ(settings.numThreads, 1);
  // The host name of 100 characters is cut to 63.
  EXPECT_EQ(proxy().host.size(), 63u);
}

TEST_F(StoredSettings, TheMixSizeIsLimitedByItsUnit) {
  // The same 500 is cut to 75 for unit 0 and to 300 for units 1 and 2; with an unknown unit, even
  // a negative one, it stays.
  for (const auto& [unit, size] : {std::pair{0, 75}, {1, 300}, {2, 300}, {7, 500}, {-1, 500}}) {
    EXPECT_EQ(read("mixSize=500\nmixType=" + std::to_string(unit)).mixSize, size) << unit;
  }
}

TEST_F(StoredSettings, ProcessorUseThrottlesTheAnalysis) {
  // The throttle does not rise with the setting: 1 gives 5 but 2 gives 3, and larger values are
  // treated as 2.
  for (const auto& [use, throttle] : {std::pair{0, 0}, {1, 5}, {2, 3}, {9, 3}}) {
    read("processorUse=" + std::to_string(use));
    EXPECT_EQ(fftThrottleCount, throttle) << use;
  }
}

TEST_F(StoredSettings, AnOldPasswordIsWrittenBackOnlyProtected) {
  read("proxyPass=Frperg-9");
  EXPECT_EQ(proxy().password, L"Secret-9");
  // Neither the spelling found in the file nor the password itself may remain in it.
  EXPECT_THAT(written(), AllOf(HasSubstr("proxyPass=protected:"), Not(HasSubstr("Frperg")),
                               Not(HasSubstr("Secret"))));

  // Empties the proxy settings first, so the password can only come back out of the protected
  // entry.
  transport_.setProxySettings({});
  store_.readSettings();
  EXPECT_EQ(proxy().password, L"Secret-9");
}

TEST_F(StoredSettings, APasswordThatCannotBeUnprotectedIsEmpty) {
  // The prefix is right but what follows cannot be unprotected, so the raw text must not end up as
  // the password.
  read("proxyPass=protected:c29tZW9uZSBlbHNlJ3M=");
  EXPECT_EQ(proxy().password, L"");
}

TEST(Settings, ASingleSeedIsAlwaysIncludedAndTheGapNeedsItsSwitch) {
  Settings settings{.includeSeed = false, .rejectArtists = false, .rejectSize = 3};
  // With one seed the switch is ignored; with three it is obeyed.
  EXPECT_TRUE(settings.mixSettings(1).includeSeeds);
  EXPECT_FALSE(settings.mixSettings(3).includeSeeds);
  // The size of 3 has no effect until `rejectArtists` is on.
  EXPECT_EQ(settings.mixSettings(1).gap, 0);
  settings.rejectArtists = true;
  EXPECT_EQ(settings.mixSettings(1).gap, 3);
}

TEST(Settings, TheLibrarysFileLiesBelowThePlayers) {
  EXPECT_EQ(mediaLibraryIniPath("C:\\Player\\winamp.ini"), "C:\\Player\\plugins\\gen_ml.ini");
  // A path without a folder gives nothing to build on and is returned unchanged.
  EXPECT_EQ(mediaLibraryIniPath("winamp.ini"), "winamp.ini");
}

}  // namespace
}  // namespace velmora
