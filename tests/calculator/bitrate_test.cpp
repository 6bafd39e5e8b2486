// Video bitrate sizing: the worked examples, the zero-duration and bad-media cases, picture
// heights, unit conversions and the duration round trip.
#include "calculator/bitrate.h"

#include <gtest/gtest.h>

namespace {

using calculator::BitrateInput;
using calculator::FrameRange;

// One worked example: the duration in minutes, the rate of the single sound track, the DivX 4/5
// choice and the number and size of the media. Then come the expected sizes in Mo, the video
// bitrate and one frame range per medium.
struct BitrateCase {
    const char* what;
    double minutes;
    double trackKbps;
    bool divx45;
    int count;
    double sizeMo;
    double audio, video, total;  // rounded to 2 decimals
    int bitrate;
    std::vector<FrameRange> ranges;
};

// Worked examples: 90 minutes at 25 F/s (135000 frames), one "128 Kbit/s Stereo" track.
const BitrateCase kExamples[] = {
    {"one 700 Mo CD, DivX 3", 90, 128, false, 1, 700, 84.38, 615.01, 699.39, 933, {{0, 135000}}},
    {"one 700 Mo CD, DivX 4/5", 90, 128, true, 1, 700, 84.38, 614.76, 699.14, 955, {{0, 135000}}},
    {"two 650 Mo CDs, DivX 3", 90, 128, false, 2, 650, 84.38, 1215.53, 1299.9, 1844, {{0, 67505}, {67506, 135000}}},
};

TEST(Bitrate, WorkedExamples)
{
    for (const BitrateCase& c : kExamples) {
        SCOPED_TRACE(c.what);
        BitrateInput in;
        in.durationMin = c.minutes;
        // 25 F/s over 5400 s gives the 135000 frames that every example expects.
        in.fps = 25;
        // Three track rates are given, and only the first one carries sound here.
        in.trackKbps = {c.trackKbps, 0, 0};
        in.divx45 = c.divx45;
        in.mediaCount = c.count;
        in.mediaSizeMo = c.sizeMo;
        const auto r = calculator::computeBitrate(in);
        ASSERT_TRUE(r.has_value());
        // value_or(-1) turns a missing frame count into a failed check instead of a throw.
        EXPECT_EQ(r->frames.value_or(-1), 135000);
        // The sound is 128 Kbit/s x 5400 s / 8 / 1024 = 84.375 Mo, which rounds to 84.38.
        EXPECT_DOUBLE_EQ(calculator::roundSize(r->audioMo), c.audio);
        ASSERT_TRUE(r->bitrateKbps.has_value());
        EXPECT_EQ(*r->bitrateKbps, c.bitrate);
        ASSERT_TRUE(r->videoMo.has_value());
        EXPECT_DOUBLE_EQ(calculator::roundSize(*r->videoMo), c.video);
        // The total is the sum of the unrounded sizes, rounded afterwards: 84.375 + 615.01...
        // gives 699.39.
        EXPECT_DOUBLE_EQ(calculator::roundSize(r->audioMo + *r->videoMo), c.total);
        ASSERT_TRUE(r->ranges.has_value());
        // Each medium gets one range. Two CDs split the 135000 frames at 67505 and 67506.
        ASSERT_EQ(r->ranges->size(), c.ranges.size());
        for (std::size_t i = 0; i < c.ranges.size(); ++i) {
            EXPECT_EQ((*r->ranges)[i].first, c.ranges[i].first);
            EXPECT_EQ((*r->ranges)[i].last, c.ranges[i].last);
        }
    }
}

TEST(Bitrate, ShortFilmIsCappedAndRangeTextReads)
{
    // Only the duration and the media are set. The 1500 frames of 60 s show that the rate keeps a
    // default of 25 F/s.
    BitrateInput in;
    in.durationMin = 1;
    in.mediaCount = 1;
    in.mediaSizeMo = 700;
    const auto r = calculator::computeBitrate(in);
    ASSERT_TRUE(r && r->bitrateKbps);
    // A 700 Mo CD for one minute would allow more than kMaxBitrateKbps, so the bitrate is held at
    // that cap.
    EXPECT_EQ(*r->bitrateKbps, calculator::kMaxBitrateKbps);
    EXPECT_DOUBLE_EQ(calculator::roundSize(*r->videoMo), 43.95);  // 60 s x 6000 / 8192
    // rangeText joins the first and last frames with " - ".
    EXPECT_EQ(calculator::rangeText((*r->ranges)[0]), "0 - 1500");
}

TEST(Bitrate, NoFramesWithoutARate)
{
    BitrateInput in;
    in.durationMin = 90;
    // A rate of 0, a negative rate, and a rate whose product with the duration is infinite all
    // leave the frames and ranges empty.
    for (double fps : {0.0, -25.0, 1e308}) {
        SCOPED_TRACE(fps);
        in.fps = fps;
        const auto r = calculator::computeBitrate(in);
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(r->frames.has_value());
        EXPECT_FALSE(r->ranges.has_value());
        EXPECT_TRUE(r->bitrateKbps.has_value());  // the sizes need no frames
    }
}

TEST(Bitrate, RefusesBadDurationAndMedia)
{
    struct Bad {
        const char* what;
        double minutes;
        int count;
        double sizeMo;
        bool anyResult;
    };
    // anyResult false means no result at all. True means only the media are refused while the rest
    // is still computed.
    const Bad cases[] = {
        {"negative duration", -5, 1, 700, false},
        {"no duration", 0, 1, 700, false},  // a time is above 0 (0 left earlier results)
        {"infinite duration", 1e308, 1, 700, false},
        {"no media", 90, 0, 700, true},
        {"too many media", 90, calculator::kMaxMediaCount + 1, 700, true},
        {"medium of 0 Mo", 90, 1, 0, true},
        {"negative medium", 90, 1, -650, true},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        BitrateInput in;
        in.durationMin = c.minutes;
        in.mediaCount = c.count;
        in.mediaSizeMo = c.sizeMo;
        const auto r = calculator::computeBitrate(in);
        ASSERT_EQ(r.has_value(), c.anyResult);
        if (r) {
            EXPECT_EQ(r->frames.value_or(-1), 135000);  // the steps that need no media still run
            EXPECT_FALSE(r->bitrateKbps.has_value());
            EXPECT_FALSE(r->ranges.has_value());
        }
    }
}

// Sound that fills the media exactly leaves a bitrate of 0 for the picture; sound that takes
// more leaves none (no negative bitrate, video size or frame range), while the sound's own
// size still shows.
TEST(Bitrate, SoundBeyondTheMediaLeavesNoBitrate)
{
    BitrateInput in;
    in.durationMin = 1;           // 60 s: 1500 frames
    in.trackKbps = {8192, 0, 0};  // 60 Mo of sound
    in.mediaCount = 1;
    in.mediaSizeMo = 60;
    auto r = calculator::computeBitrate(in);
    ASSERT_TRUE(r.has_value());
    EXPECT_DOUBLE_EQ(r->audioMo, 60);
    ASSERT_TRUE(r->bitrateKbps.has_value());
    // 60 Mo of sound on a 60 Mo medium leaves exactly 0 for the picture: a bitrate and a video
    // size of 0, while the frame range still shows.
    EXPECT_EQ(*r->bitrateKbps, 0);
    EXPECT_EQ(r->videoMo, 0.0);
    ASSERT_TRUE(r->ranges.has_value());
    EXPECT_EQ(calculator::rangeText((*r->ranges)[0]), "0 - 1500");

    // 59.99 Mo falls just short of the sound and 1 Mo falls far short. In both cases the sound
    // size and frame count remain, but there is no bitrate, video size or range.
    for (const double sizeMo : {59.99, 1.0}) {
        SCOPED_TRACE(sizeMo);
        in.mediaSizeMo = sizeMo;
        r = calculator::computeBitrate(in);
        ASSERT_TRUE(r.has_value());
        EXPECT_DOUBLE_EQ(r->audioMo, 60);
        EXPECT_EQ(r->frames.value_or(-1), 1500);
        EXPECT_FALSE(r->bitrateKbps.has_value());
        EXPECT_FALSE(r->videoMo.has_value());
        EXPECT_FALSE(r->ranges.has_value());
    }
    in.durationMin = 90;
    // 3 x 448 Kbit/s over 5400 s makes 885.94 Mo of sound, more than the 700 Mo of the CD.
    in.trackKbps = {448, 448, 448};  // three 448 Kbit/s tracks of a 90-minute film on one CD
    in.mediaSizeMo = 700;
    r = calculator::computeBitrate(in);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->bitrateKbps.has_value());
}

TEST(Bitrate, PictureHeight)
{
    // h1 is the width divided by the aspect, rounded. h2 is that height rounded to a multiple of
    // 16.
    struct HeightCase {
        const char* what;
        double width, aspect;
        long long h1, h2;
    };
    const HeightCase cases[] = {
        {"720 at 16/9", 720, 1.78, 404, 400},
        {"720 at 1.25", 720, 1.25, 576, 576},
        {"a tie goes up", 200, 1, 200, 208},
        {"just above a multiple", 640, 1.33, 481, 480},
        {"past the half goes up", 201, 1, 201, 208},
        {"before the half goes down", 199, 1, 199, 192},
        {"one line takes one block of 16", 1.9, 1.78, 1, 16},
        {"seven lines too", 7, 1, 7, 16},
    };
    // 720 / 1.78 = 404.49 gives 404, and 404 / 16 = 25.28 gives 400. 200 / 16 = 12.5 rounds up to
    // 208. A height of 1 or 7 rounds to no block but still gets 16, so h2 is never below 16.
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto h = calculator::pictureHeight(c.width, c.aspect);
        ASSERT_TRUE(h.has_value());
        EXPECT_EQ(h->height, c.h1);
        EXPECT_EQ(h->height16, c.h2);
    }
    // An aspect of 0 gives no height.
    EXPECT_FALSE(calculator::pictureHeight(720, 0).has_value());
    // Less than one line high: no picture, not a height of 0.
    EXPECT_FALSE(calculator::pictureHeight(1, 1.78).has_value());
    EXPECT_FALSE(calculator::pictureHeight(0.5, 1).has_value());
}

TEST(Bitrate, SizeUnits)
{
    // The first argument is the index of the given unit, from largest to smallest: 0 Go, 1 Mo, 2
    // Ko, 3 bytes, each a factor of 1024 from the next. The value is returned in all four units.
    const auto fromGo = calculator::sizeInUnits(0, 1);
    EXPECT_EQ(fromGo[1], 1024);
    EXPECT_EQ(fromGo[2], 1048576);
    EXPECT_EQ(fromGo[3], 1073741824);
    const auto fromKo = calculator::sizeInUnits(2, 512);
    EXPECT_EQ(fromKo[0], 512.0 / 1024 / 1024);
    EXPECT_EQ(fromKo[1], 0.5);
    EXPECT_EQ(fromKo[3], 524288);
    const auto fromBytes = calculator::sizeInUnits(3, 1073741824);
    EXPECT_EQ(fromBytes[0], 1);
}

TEST(Bitrate, DurationSplitsAndSurvivesTheRoundTrip)
{
    // splitDuration takes minutes: 90.5 is 1 h 30 min 30 s, and 135.25 is 2 h 15 min 15 s.
    const auto p = calculator::splitDuration(90.5);
    EXPECT_EQ(p.hours, 1);
    EXPECT_EQ(p.minutes, 30);
    EXPECT_EQ(p.seconds, 30);
    const auto q = calculator::splitDuration(135.25);
    EXPECT_EQ(q.hours, 2);
    EXPECT_EQ(q.minutes, 15);
    EXPECT_EQ(q.seconds, 15);
    // Every whole second typed comes back unchanged from the minutes it makes.
    for (int h = 0; h < 4; ++h)
        for (int s = 0; s < 60; ++s) {
            // durationFromParts gives fractional minutes, such as 37.0166... for 37 min 1 s, which
            // a double does not hold exactly. Each second of each hour from 0 to 3 must still come
            // back whole.
            const auto r = calculator::splitDuration(calculator::durationFromParts(h, 37, s));
            ASSERT_EQ(r.seconds, s) << h << " h 37 mn " << s << " s";
            ASSERT_EQ(r.minutes, 37);
            ASSERT_EQ(r.hours, h);
        }
}

}  // namespace
