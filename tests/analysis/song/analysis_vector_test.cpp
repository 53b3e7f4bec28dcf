/*
 * Runs whole songs through the analysis and checks the resulting vector of integers, the features
 * behind it and the ways a run can end early. A SongObj takes a signal and optionally a stored
 * tempo record, its steps fill the shared results, and analysisVectorOf scales these into the
 * vector. computeAnalysis does all of that in one call and gives no vector after a stop request.
 * The two stop flags are global, so tests that raise them rely on the fixture to lower them.
 */
#include "analysis/song/analysis_vector.h"

#include <gmock/gmock.h>

#include <cmath>

#include "analysis/analysis_controls.h"
#include "analysis/song/song_features.h"
#include "analysis/song/song_obj.h"
#include "core/error.h"
#include "support/drum_track.h"

namespace velmora {
namespace {

// These are positions in the AnalysisVector, so they must follow any change to its order.
constexpr int kSideLevelValue = 0;
constexpr int kTempoValue = 4;
constexpr int kLowestLevelValue = 5;
constexpr int kLevelStepsValue = 21;

class Analysis : public testing::Test {
 protected:
  // The flags outlive a test, and one left raised would cut short the analyses of the tests after
  // it.
  ~Analysis() override {
    analysisStopRequested = false;
    quickShutdownRequested = false;
  }

  static SignalObj drums(double seconds, int rate = 22050) {
    return monoSignal(drumSamples({.seconds = seconds, .rate = rate}), rate);
  }
  static TempoRecord plainTempo() { return {.bars = {.tempo = 120.0}, .noRhythm = true}; }
};

// Libraries and the lookup server hold values from every build, so none may ever move.
TEST_F(Analysis, GivesTheRecordedValuesOnEverySystem) {
  const Samples left =
      bandSamples({.bpm = 112, .seconds = 70, .rate = 44100, .kick = "x.....x.x.....x."});
  // Faint noise on one channel makes the two differ, so the values that depend on stereo are
  // exercised as well.
  const Samples right = mixedSamples({left, noiseSamples(300, static_cast<int>(left.size()))});
  const AnalysisVector recorded = {-32274, -27780, -2298,  -27663, 540,    17047,  -9373,
                                   -32655, -31148, -17438, -29206, 4509,   -30819, 10108,
                                   -14043, -17701, -11048, -24510, -11076, -8809,  -24121,
                                   -32406, -14043, -22300, -13163, -20017, -12861, -29260,
                                   -16523, -11607, 1867,   -26619, -25156, 26359,  -32767};
  EXPECT_THAT(computeAnalysis(stereoSignal(left, right, 44100)),
              testing::Optional(testing::ElementsAreArray(recorded)));
}

TEST_F(Analysis, ValuesAreTheFeaturesScaled) {
  // Thirty seconds at 60 dB, then thirty at 80 dB.
  Samples samples(30 * 22050, 999);
  samples.resize(60 * 22050, 9999);
  // The given tempo record fixes the tempo at 120, which makes the expected tempo value
  // independent of what a search would find in a constant signal.
  SongObj song(monoSignal(samples, 22050), plainTempo());
  song.AnalyzeBarPeaks();

  const AnalysisVector values = analysisVectorOf(song);
  // A feature of 0 maps to -32767 and one at its maximum to 32767. A mono signal has no side level
  // and so lands at the bottom.
  EXPECT_EQ(values[kSideLevelValue], -32767);
  EXPECT_EQ(values[kTempoValue], 3614);
  // The quiet half sets the lowest level: 60 / 83.6191 of the span of 65534 is about 47023, less
  // 32767 gives about 14256.
  EXPECT_NEAR(values[kLowestLevelValue], 65534 * 60 / 83.6191 - 32767, 1);
  // The single step from 60 to 80 dB is divided by 128, giving 0.15625, which scales to about
  // -32104.
  EXPECT_NEAR(values[kLevelStepsValue], 65534 * (20.0 / 128) / 15.4455 - 32767, 1);
}

TEST_F(Analysis, EnvelopeSharesAreTakenInSinglePrecision) {
  SongObj song(drums(5));
  song.AnalyzeWaveform();
  const SongResults& results = song.results();
  // The maximum is the divisor below, so a zero must end the test here.
  ASSERT_GT(results.maxEnvelope, 0);
  // Both operands are divided as they are stored and compared exactly, so dividing in another
  // precision inside featureValue could already fail this by a last bit.
  EXPECT_EQ(featureValue(song, SongFeature::medianEnvelopeShare),
            results.waveform.medianEnvelope / results.maxEnvelope);
  EXPECT_EQ(featureValue(song, SongFeature::envelopeDeviationShare),
            results.waveform.envelopeStdDev / results.maxEnvelope);
}

TEST_F(Analysis, OddClipsGiveAResult) {
  const Samples second = noiseSamples(20000, 22050);
  const Samples tone = sineSamples(440, 30000, 12 * 22050, 22050);
  // Three seconds of almost nothing end in one sample at full scale, so the peak lies at the very
  // edge of the clip.
  Samples lateClick(3 * 22050, 3);
  lateClick.back() = 32767;
  std::pair<const char*, SignalObj> clips[] = {
      {"10 ms", monoSignal(noiseSamples(20000, 220), 22050)},
      {"80 ms", monoSignal(noiseSamples(20000, 1800), 22050)},
      {"1 s", drums(1)},
      {"5 s", drums(5)},
      {"9 s", drums(9)},
      {"12 s", drums(12)},
      {"59 s", drums(59)},
      {"8 kHz", drums(11, 8000)},
      {"48 kHz", drums(3, 48000)},
      {"96 kHz", drums(3, 96000)},
      {"tone", monoSignal(tone, 22050)},
      {"noise", monoSignal(noiseSamples(32767, 12 * 22050), 22050)},
      {"constant", monoSignal(Samples(2 * 22050, -32768), 22050)},
      {"late click", monoSignal(lateClick, 22050)},
      {"long pause", monoSignal(joinedSamples({second, Samples(25 * 22050), second}), 22050)},
      {"silent channel", stereoSignal(second, Samples(second.size()), 22050)},
  };
  for (auto& [name, clip] : clips) {
    SCOPED_TRACE(name);
    // The clip is moved into the song, so each entry of the table can be used once.
    SongObj song(std::move(clip));
    song.PrepareForAnalysis();
    // The residual is slow, and only a short clip is odd to it.
    song.Analyze(song.lengthMs() < 4000 ? SongObj::Scope::everything
                                        : SongObj::Scope::analysisVector);
    EXPECT_THAT(song.tempo().tempo(), testing::AllOf(testing::Ge(30), testing::Le(200)));
    // A value of exactly 0 is what a feature that is not a number would give.
    EXPECT_THAT(analysisVectorOf(song), testing::Each(testing::Ne(0)));
    EXPECT_TRUE(std::isfinite(song.results().residualLevel));
  }
  // Complete silence is refused with an error, whereas one silent channel beside a sounding one,
  // as in the table, still gives values.
  EXPECT_THROW(computeAnalysis(monoSignal(Samples(22050), 22050)), KestravError);
}

TEST_F(Analysis, StoredTempoRecordGivesTheSameRhythmWithoutASearch) {
  SongObj searched(drums(20));
  searched.DetermineStyle();
  SongObj stored(drums(20), searched.tempo().GetResults());
  stored.DetermineStyle();
  // The peak rate stays 0 because the stored record replaces the search. The low level and the
  // style score must nevertheless equal those of the searched song.
  EXPECT_EQ(stored.tempo().peakRate(), 0);
  EXPECT_EQ(stored.tempo().lowLevel(), searched.tempo().lowLevel());
  EXPECT_EQ(stored.style().Best().score, searched.style().Best().score);
  EXPECT_EQ(stored.style().Best().name, "TwoTwo");
}

TEST_F(Analysis, ResidualOfNoiseIsNoiseAndThatOfAToneIsFaint) {
  const auto residualOf = [](const Samples& samples) {
    SongObj song(monoSignal(samples, 22050));
    song.AnalyzeResidual();
    return song.results();
  };
  const SongResults noise = residualOf(noiseSamples(20000, 22050));
  EXPECT_NEAR(noise.residualCentroid, 4000, 100);
  // A steady tone can be predicted almost entirely from its past samples, so hardly anything is
  // left over, while noise cannot be predicted that way.
  EXPECT_LT(residualOf(sineSamples(440, 20000, 22050, 22050)).residualLevel,
            noise.residualLevel / 100);
}

TEST_F(Analysis, StopRequestEndsAfterTheCurrentStepWithoutValues) {
  // The request is raised before the analysis begins, yet the tempo step still completes. The
  // envelope maximum of 0 shows that the waveform step was not reached.
  analysisStopRequested = true;
  SongObj song(drums(5));
  song.Analyze();
  EXPECT_GT(song.tempo().peakRate(), 0);
  EXPECT_EQ(song.results().maxEnvelope, 0);
  EXPECT_EQ(computeAnalysis(drums(5)), std::nullopt);
}

TEST_F(Analysis, EveryStepThatReadsTheSamplesNoticesAQuickShutdown) {
  SongObj song(drums(11), plainTempo());
  // The tempo is settled before the flag goes up, so the loop meets a song that already has one.
  song.DetermineTempo();
  quickShutdownRequested = true;
  for (const SongObj::Step& step : SongObj::Steps()) {
    // DetermineStyle is the one step exempt from the check. A step added to Steps() has to throw
    // QuickShutdown or be excluded here too.
    if (step.run == &SongObj::DetermineStyle) continue;
    EXPECT_THROW((song.*step.run)(), QuickShutdown) << step.name;
  }
}

}  // namespace
}  // namespace velmora
