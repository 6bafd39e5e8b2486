// The wave viewer: a sox file's listing and waveform, the channel views, the gain bar that
// acts only while dragged, "Échelle 1", a cancelled dialog and a bad file that leave the
// window as it was, a file written to a pipe and cut short.
#include "plotting/ui/wave.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "platform/ui/canvas.h"
#include "plotting/ui/wav_dialog.h"
#include "plotting/wav_fixtures.h"
#include "plotting/wave_drawing.h"
#include "support/test_support.h"

namespace {

using plotting::wave;

class WaveWindow : public testsupport::ProgramFolderTest {
protected:
    void TearDown() override
    {
        plotting::set_wav_file_chooser(nullptr);
        ProgramFolderTest::TearDown();
    }
    wave* openWith(const QString& path)
    {
        auto* w = new wave();
        w->show();
        plotting::set_wav_file_chooser([path] { return path; });
        w->Command3->click();
        return w;
    }
    static QStringList rows(const wave* w) { return w->r1->toPlainText().split(';', Qt::SkipEmptyParts); }
    QString stereo()
    {
        // Left a square wave between ±16384, right a constant 8192.
        std::vector<int> s;
        for (int k = 0; k < 20000; ++k) {
            s.push_back(k % 2 ? 16384 : -16384);
            s.push_back(8192);
        }
        wavtest::Layout l;
        l.channels = 2;
        wavtest::writeAll(file("stereo.wav").toStdString(), wavtest::wavBytes(l, s));
        return file("stereo.wav");
    }
};

TEST_F(WaveWindow, SoxFileListsItsHeaderAndDrawsItsWave)
{
    SKIP_IF_ABSENT(wavtest::absentSox());
    const QString path = file("tone.wav");
    ASSERT_TRUE(wavtest::makeSoxTone(path.toStdString(), 2, 16, 8000, 1.0));
    wave* w = openWith(path);
    EXPECT_EQ(w->wav_path, path);
    ASSERT_EQ(w->List1->count(), 13);
    EXPECT_EQ(w->List1->item(0)->text(), "ChunkID : RIFF");
    EXPECT_EQ(w->List1->item(6)->text(), "#Channels : 2");
    EXPECT_EQ(w->List1->item(7)->text(), "SampleRate : 8000 Hz");
    EXPECT_EQ(w->List1->item(12)->text(), "DataChunkSize : 32000 Octets");
    // About eight points per column, each row within the picture.
    const QStringList r = rows(w);
    const int height = w->Picture1->outerSize().height();
    EXPECT_GT(r.size(), 4 * w->Picture1->outerSize().width());
    for (const QString& row : r)
        ASSERT_TRUE(row.toInt() >= 0 && row.toInt() <= height) << row.toStdString();
    // The tone is drawn: green pixels away from the middle row.
    int green = 0;
    const QImage& image = w->Picture1->image();
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            green += qGreen(image.pixel(x, y)) >= 150 && qRed(image.pixel(x, y)) == 0;
    EXPECT_GT(green, 500);
    w->close();
}

TEST_F(WaveWindow, ChannelViews)
{
    wave* w = openWith(stereo());
    const int height = w->Picture1->outerSize().height();
    const auto row = [height](double sample) { return plotting::waveRow(sample, 1, height, 16); };
    QStringList left = rows(w);
    ASSERT_FALSE(left.isEmpty());
    EXPECT_EQ(left[0].toInt(), row(-16384));

    w->canal[1]->click();
    EXPECT_EQ(w->channel, 1);
    for (const QString& r : rows(w))
        ASSERT_EQ(r.toInt(), row(8192));

    w->canal[2]->click();  // channel 0 less the last channel
    EXPECT_EQ(w->channel, 1);
    EXPECT_EQ(rows(w)[0].toInt(), row(-16384 - 8192));

    // A channel chosen without a click (keyboard, accessibility tool) is drawn as well.
    w->canal[1]->setChecked(true);
    EXPECT_EQ(w->channel, 1);
    for (const QString& r : rows(w))
        ASSERT_EQ(r.toInt(), row(8192));

    w->canal[0]->click();
    w->Command1->click();  // one frame per pixel
    const QStringList unit = rows(w);
    ASSERT_EQ(unit.size(), w->Picture1->outerSize().width());
    EXPECT_NE(unit[0], unit[1]);  // the square wave alternates
    w->close();
}

TEST_F(WaveWindow, MonoFileViewsReadChannelZero)
{
    std::vector<int> s;
    for (int k = 0; k < 3000; ++k)
        s.push_back((k * 97) % 30000 - 15000);
    wavtest::writeAll(file("mono.wav").toStdString(), wavtest::wavBytes({}, s));
    wave* w = openWith(file("mono.wav"));
    const QString channel0 = w->r1->toPlainText();
    w->canal[1]->click();
    EXPECT_EQ(w->r1->toPlainText(), channel0);
    w->canal[2]->click();
    for (const QString& row : rows(w))
        ASSERT_EQ(row.toInt(), plotting::waveRow(0, 1, w->Picture1->outerSize().height(), 16));
    w->close();
}

// The listing's sizes name their unit in the language the window shows: "Bytes" in an English
// window, never the French "Octets".
TEST_F(WaveWindow, ListingSpeaksTheWindowsLanguage)
{
    ASSERT_TRUE(useEnglishRows("Octets\tBytes\r\n"));
    std::vector<int> s(100, 0);
    wavtest::writeAll(file("mono.wav").toStdString(), wavtest::wavBytes({}, s));
    wave* w = openWith(file("mono.wav"));
    ASSERT_EQ(w->List1->count(), 13);
    EXPECT_EQ(w->List1->item(1)->text(), "ChunkSize : 236 Bytes");
    EXPECT_EQ(w->List1->item(12)->text(), "DataChunkSize : 200 Bytes");
    w->close();
}

TEST_F(WaveWindow, GainActsOnlyWhileTheThumbIsDragged)
{
    wave* w = openWith(stereo());
    const QString before = w->r1->toPlainText();
    w->pg->setValue(5);  // an arrow click or a programmatic change: no redraw
    EXPECT_EQ(w->gain, 1.0);
    EXPECT_EQ(w->r1->toPlainText(), before);

    w->pg->setSliderDown(true);
    w->pg->setSliderPosition(1);  // dragged to the top
    w->pg->setSliderDown(false);
    EXPECT_EQ(w->gain, 2.0);
    EXPECT_EQ(rows(w)[0].toInt(), plotting::waveRow(-16384, 2, w->Picture1->outerSize().height(), 16));
    w->close();
}

TEST_F(WaveWindow, CancelAndBadFilesLeaveTheWindowAsItWas)
{
    wave* w = openWith(stereo());
    const QString path = w->wav_path;
    const QString drawn = w->r1->toPlainText();

    plotting::set_wav_file_chooser([] { return QString(); });
    w->Command3->click();
    EXPECT_EQ(w->wav_path, path);
    EXPECT_EQ(w->List1->count(), 13);

    wavtest::writeAll(file("bad.wav").toStdString(), {'R', 'I', 'F', 'F', 0, 0});
    plotting::set_wav_file_chooser([this] { return file("bad.wav"); });
    w->Command3->click();
    ASSERT_EQ(testsupport::recorded().messages.size(), 1);
    EXPECT_TRUE(testsupport::recorded().messages[0].contains("RIFF"));
    EXPECT_EQ(w->wav_path, path);
    EXPECT_EQ(w->List1->item(6)->text(), "#Channels : 2");
    EXPECT_EQ(w->r1->toPlainText(), drawn);
    w->close();
}

// A file sox wrote to a pipe (its data size 0x7FFFF000), with the extensible header of three
// channels, cut short: it opens without a word and draws its whole frames.
TEST_F(WaveWindow, PipedFileCutShortOpensAndDraws)
{
    SKIP_IF_ABSENT(wavtest::absentSox());
    const QString path = file("piped.wav");
    // The whole output first, then its head: sox stopped by a closed pipe would fail the run.
    const auto piped = reftool::run("sox -q -n -b 16 -c 3 -r 8000 -t wav - synth 0.5 sine 440 sine 660 sine 880 vol 0.8");
    ASSERT_TRUE(piped);
    ASSERT_GT(piped->size(), 20000u);
    wavtest::writeAll(path.toStdString(), std::vector<std::uint8_t>(piped->begin(), piped->begin() + 20000));
    wave* w = openWith(path);
    EXPECT_TRUE(testsupport::recorded().messages.isEmpty()) << testsupport::recorded().messages.join('|').toStdString();
    EXPECT_EQ(w->wav_path, path);
    ASSERT_EQ(w->List1->count(), 13);
    EXPECT_EQ(w->List1->item(5)->text(), "Format : 65534");
    EXPECT_EQ(w->List1->item(6)->text(), "#Channels : 3");
    const int dataBytes = w->List1->item(12)->text().section(' ', 2, 2).toInt();
    EXPECT_GT(dataBytes, 19000);
    EXPECT_LT(dataBytes, 20000);
    EXPECT_EQ(dataBytes % 6, 0);
    EXPECT_GT(rows(w).size(), w->Picture1->outerSize().width());
    w->close();
}

TEST_F(WaveWindow, NoFileDrawsNothing)
{
    auto* w = new wave();
    w->show();
    w->Picture1->startRecording();
    w->DrawWave();
    w->UnitDraw(0);
    w->canal[2]->click();
    for (const auto& op : w->Picture1->recorded())
        EXPECT_EQ(op.kind, platform::DrawOp::Cls);
    EXPECT_EQ(w->List1->count(), 0);
    w->close();
}

}  // namespace
