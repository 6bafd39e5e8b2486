// The equatorial map, the satellites window, the solar-system animation and the star map:
// built, driven with keys and clicks, and checked through what their controls show.
#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "astronomy/equatorial_map.h"
#include "astronomy/ui/ephemeris_state.h"
#include "astronomy/ui/equat.h"
#include "astronomy/ui/plan.h"
#include "astronomy/ui/register_windows.h"
#include "astronomy/ui/sat.h"
#include "astronomy/ui/sky_pictures.h"
#include "astronomy/ui/stars.h"
#include "astronomy/ui/syssol.h"
#include "platform/ui/canvas.h"
#include "platform/textfile.h"
#include "shell/ui/app_state.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/start_loader.h"
#include "shell/ui/window_registry.h"
#include "sky_window_test.h"
#include "support/test_support.h"

namespace {

constexpr double kTwips = 15;

class SkyWindowTest : public skytest::SkyDataTest {
protected:
    static void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }

    static std::vector<platform::DrawOp> ops(const platform::Canvas* c, platform::DrawOp::Kind kind)
    {
        std::vector<platform::DrawOp> out;
        for (const auto& op : c->recorded())
            if (op.kind == kind)
                out.push_back(op);
        return out;
    }
};

// --- Equatorial map ---------------------------------------------------------------------

TEST_F(SkyWindowTest, EquatPlacesTheBodiesFromTheEphemerisGrid)
{
    auto* w = new astronomy::equat();
    w->show();
    w->Timer1->stop();
    astronomy::plan* source = w->ephemeris();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->isVisible());  // loaded, never shown
    w->im->startRecording();
    w->redraw(0);
    const double mapW = w->im->width() * kTwips, mapH = w->im->height() * kTwips;
    EXPECT_DOUBLE_EQ(mapW, 3602 * kTwips);
    const auto check = [&](std::size_t body, int raBox, int decBox) {
        QLabel* p = w->p[body];
        const double ra = source->h2dec(source->cg[static_cast<std::size_t>(raBox)]->text());
        const double dec = source->d2dec(source->cg[static_cast<std::size_t>(decBox)]->text());
        const auto c = astronomy::equat_place(ra, dec, mapW, mapH, p->width() * kTwips);
        EXPECT_NEAR(p->x(), c.left / kTwips, 1) << body;
        EXPECT_NEAR(p->y(), c.top / kTwips, 1) << body;
    };
    for (int i = 0; i < 8; ++i)
        check(static_cast<std::size_t>(i), i, i + 8);
    check(8, 80, 81);
    // Sizes: the Sun 400 twips, Saturn 500, the Moon 195, the others 300.
    EXPECT_EQ(w->p[0]->width(), 27);
    EXPECT_EQ(w->p[5]->width(), 33);
    EXPECT_EQ(w->p[8]->width(), 13);
    EXPECT_EQ(w->p[3]->width(), 20);
    // The labels are printed in bright green, 240 twips above each picture.
    const auto texts = ops(w->im, platform::DrawOp::Text);
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0].text, "So");
    EXPECT_EQ(texts[8].text, "Lune");
    EXPECT_EQ(texts[0].colour, 0x00FF00u);
    EXPECT_EQ(w->windowTitle(), source->dj->text() + " " + source->hj->text());

    // A date the ephemeris refuses places no body where the last good one stood.
    for (QLabel* p : w->p)
        ASSERT_FALSE(p->isHidden());
    source->dj->setText(QStringLiteral("abc"));
    source->compute_ephemeris();
    w->im->startRecording();
    w->redraw(0);
    for (QLabel* p : w->p)
        EXPECT_TRUE(p->isHidden()) << p->property("index").toInt();
    EXPECT_TRUE(ops(w->im, platform::DrawOp::Text).empty());
    w->close();
}

TEST_F(SkyWindowTest, EquatKeypadAnimatesTheEphemerisInstant)
{
    auto* w = new astronomy::equat();
    w->show();
    w->Timer1->stop();
    astronomy::plan* source = w->ephemeris();
    source->dj->setText(QLocale().toString(QDate(2001, 3, 4), astronomy::plan::dateFormat()));
    source->hj->setText(QStringLiteral("22:30:00"));
    w->tick();  // stopped: nothing moves
    EXPECT_EQ(source->hj->text(), "22:30:00");
    key(w, Qt::Key_Plus, Qt::KeypadModifier);
    key(w, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(w->hours_per_tick(), 2);
    key(w, Qt::Key_Plus);  // the main keyboard's + is not the keypad's
    EXPECT_EQ(w->hours_per_tick(), 2);
    const QString sunBefore = source->cg[0]->text();
    w->tick();
    EXPECT_EQ(source->hj->text(), "00:30:00");
    EXPECT_EQ(source->dj->text(), QLocale().toString(QDate(2001, 3, 5), astronomy::plan::dateFormat()));
    EXPECT_NE(source->cg[0]->text(), sunBefore);  // computed again
    EXPECT_EQ(w->windowTitle(), source->dj->text() + " 00:30:00");
    for (int i = 0; i < 3; ++i)
        key(w, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(w->hours_per_tick(), -1);
    w->tick();
    EXPECT_EQ(source->hj->text(), "23:30:00");  // backwards, over midnight
    w->close();
}

TEST_F(SkyWindowTest, EquatScrollsWithinTheChart)
{
    auto* w = new astronomy::equat();
    w->show();
    w->Timer1->stop();
    EXPECT_EQ(w->im->x(), 0);
    EXPECT_EQ(w->im->y(), (w->height() - w->im->height()) / 2);  // centred vertically
    key(w, Qt::Key_Left);
    EXPECT_EQ(w->im->x(), 0);  // the left edge never comes inside
    key(w, Qt::Key_Right);
    EXPECT_EQ(w->im->x(), -7);  // 100 twips
    for (int i = 0; i < 600; ++i)
        w->redraw(39);
    EXPECT_GE(w->im->x() + w->im->width(), w->width());
    EXPECT_LE(w->im->x() + w->im->width(), w->width() + 7);
    for (int i = 0; i < 200; ++i)
        w->redraw(38);
    EXPECT_EQ(w->im->y(), 0);
    w->close();
}

// --- Satellites -------------------------------------------------------------------------

// What a picture of Saturn shows of its rings, read against the globe alone (`globe`: the rings
// edge-on, within a few pixels of the middle row): their height over their width (the pen's
// half width makes it about 0.02 more), and whether they pass over the globe below its centre
// (+1), above it (-1) or on both sides (0).
struct SeenRings {
    double axisRatio = 0;
    int frontBelow = 0;
};
SeenRings seenRings(const QImage& picture, const QImage& globe)
{
    const int cx = picture.width() / 2, cy = picture.height() / 2;
    int left = cx, right = cx;
    for (int x = 0; x < picture.width(); ++x)
        if (qAlpha(picture.pixel(x, cy)) > 128) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    double high = 0;
    int overBelow = 0, overAbove = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const double dy = y + 0.5 - cy;  // downwards
        const QRgb a = picture.pixel(cx, y), b = globe.pixel(cx, y);
        const int differs = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        if (std::abs(dy) < 5 || differs == 0)
            continue;
        high = std::max(high, std::abs(dy));
        if (qAlpha(b) == 255)  // over the globe
            ++(dy > 0 ? overBelow : overAbove);
    }
    return {high / ((right - left + 1) / 2.0), overBelow > 0 && overAbove == 0 ? 1 : overAbove > 0 && overBelow == 0 ? -1 : 0};
}

// Saturn's picture: the rings' ellipse sin |tilt| as high as wide, over the globe below its
// centre when the north face is seen (positive tilt).
TEST_F(SkyWindowTest, SaturnPictureOpensTheRingsByTheTilt)
{
    const QImage globe = astronomy::saturn_picture(0);
    for (const double tilt : {26.9, 14.0, 6.1, -6.1, -24.4}) {
        SCOPED_TRACE(tilt);
        const SeenRings seen = seenRings(astronomy::saturn_picture(tilt), globe);
        EXPECT_NEAR(seen.axisRatio, std::abs(std::sin(tilt * M_PI / 180)), 0.03);
        EXPECT_EQ(seen.frontBelow, tilt > 0 ? 1 : -1);
    }
}

// The Satellites window draws Saturn's rings open as the Earth sees them, as the ephemeris
// window's inset does: PyEphem's earth_tilt (PyEphem 4.1) on four dates, the ring-plane crossings
// of 2009 and 2025 between them.
TEST_F(SkyWindowTest, SatDrawsSaturnsRingsAsTheEarthSeesThem)
{
    struct Case {
        QDate date;
        double earthTiltDeg;
    };
    const Case cases[] = {{QDate(2005, 7, 1), -21.853}, {QDate(2017, 10, 16), 26.963},
                          {QDate(2026, 12, 1), -6.098}, {QDate(2030, 6, 1), -24.417}};
    const QImage globe = astronomy::saturn_picture(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        const QDateTime now(c.date, QTime(0, 0));
        auto* w = new astronomy::sat([now] { return now; });
        w->show();
        w->Timer1->stop();
        QTest::mouseClick(w->pl[2], Qt::LeftButton);
        w->tick();
        ASSERT_TRUE(w->im->isVisible());
        const QImage shown = w->im->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(shown.size(), QSize(200, 100));
        const SeenRings seen = seenRings(shown, globe);
        EXPECT_NEAR(seen.axisRatio, std::abs(std::sin(c.earthTiltDeg * M_PI / 180)), 0.03);
        EXPECT_EQ(seen.frontBelow, c.earthTiltDeg > 0 ? 1 : -1);
        w->close();
    }
}

TEST_F(SkyWindowTest, SatStartsWithMarsTodayAtOneMinuteATick)
{
    auto* w = new astronomy::sat([] { return QDateTime(QDate(1999, 12, 31), QTime(23, 59, 0)); });
    w->show();
    w->Timer1->stop();
    EXPECT_EQ(w->dj->text(), "31/12/1999");
    EXPECT_EQ(w->hj->text(), "23:59:00");
    EXPECT_EQ(w->sat_mode, 0);
    EXPECT_EQ(w->pl[0]->palette().color(QPalette::Window), QColor(128, 0, 0));
    EXPECT_EQ(w->pl[1]->palette().color(QPalette::Window), QColor(64, 64, 64));
    EXPECT_EQ(w->il[0].size(), 51u);
    EXPECT_EQ(w->il[1].size(), 21u);
    EXPECT_EQ(w->il[2].size(), 26u);
    EXPECT_EQ(w->il[2].front().size(), QSize(200, 100));
    w->tick();
    EXPECT_EQ(w->dj->text(), "01/01/2000");
    EXPECT_EQ(w->hj->text(), "00:00:00");
    EXPECT_EQ(w->sat_frame, 1);  // 1 January 2000 at 0 h
    EXPECT_TRUE(w->im->isVisible());
    // Phobos and Deimos with their names, Phobos's picture a tenth of Mars's width or so.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(w->s[static_cast<std::size_t>(i)]->isVisible());
        EXPECT_EQ(w->noms[static_cast<std::size_t>(i)]->x(), w->s[static_cast<std::size_t>(i)]->x());
    }
    EXPECT_EQ(w->noms[0]->text(), "Phobos");
    EXPECT_EQ(w->noms[1]->text(), "Deimos");
    EXPECT_NEAR(w->s[0]->width(), w->im->width() / 10.0, w->im->width() * 0.07);
    w->close();
}

TEST_F(SkyWindowTest, SatKeysPauseChangeSpeedAndSize)
{
    auto* w = new astronomy::sat([] { return QDateTime(QDate(2010, 5, 1), QTime(10, 0, 0)); });
    w->show();
    w->Timer1->stop();
    key(w, Qt::Key_Space);
    w->tick();
    EXPECT_EQ(w->hj->text(), "10:00:00");  // paused
    key(w, Qt::Key_Right);  // restarts at one minute, then 1 % faster
    EXPECT_DOUBLE_EQ(w->animation.step, 1.01 / 1440);
    const QSize before = w->im->size();
    key(w, Qt::Key_Down);
    EXPECT_NEAR(w->im->width(), before.width() * 1.1, 1);
    EXPECT_NEAR(static_cast<double>(w->im->width()) / w->im->height(), w->sat_aspect, 0.05);
    EXPECT_NEAR(w->im->x() + w->im->width() / 2.0, w->width() / 2.0, 1);  // still centred
    key(w, Qt::Key_Up);
    EXPECT_NEAR(w->im->width(), before.width() * 1.1 * 0.9, 1);
    w->close();
}

TEST_F(SkyWindowTest, SatJupiterAndSaturnMoons)
{
    auto* w = new astronomy::sat([] { return QDateTime(QDate(1992, 12, 16), QTime(0, 0, 0)); });
    w->show();
    w->Timer1->stop();
    QTest::mouseClick(w->pl[1], Qt::LeftButton);
    EXPECT_EQ(w->sat_mode, 1);
    EXPECT_EQ(w->pl[1]->palette().color(QPalette::Window), QColor(128, 0, 0));
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(w->s[static_cast<std::size_t>(i)]->isVisible());  // Mars's moons cleared
    w->tick();
    const char* names[] = {"Io", "Europa", "Ganymede", "Callisto"};
    for (std::size_t i = 0; i < 4; ++i) {
        QLabel* moon = w->s[i + 2];
        EXPECT_TRUE(moon->isVisible());
        EXPECT_NEAR(moon->y() + moon->height() / 2.0, w->height() / 2.0, 1);  // on the middle line
        EXPECT_EQ(w->noms[i + 1]->text(), names[i]);
    }
    // Io lies 3.4 Jupiter radii east (left) of the planet on that date.
    const double radiusPx = w->im->width() / 2.0;
    EXPECT_NEAR((w->s[2]->x() + w->s[2]->width() / 2.0 - w->width() / 2.0) / radiusPx, -3.45, 0.5);

    QTest::mouseClick(w->pl[2], Qt::LeftButton);
    w->tick();
    for (std::size_t i = 6; i < 14; ++i) {
        EXPECT_TRUE(w->s[i]->isVisible()) << i;
        EXPECT_GE(w->s[i]->width(), 3);  // never below 50 twips
    }
    EXPECT_EQ(w->noms[8]->text(), "Iapetus");
    EXPECT_NE(astronomy::current_jd(), 0);

    // A planet drawn large sends the outer moons off the window: their names stay inside it.
    for (int planet = 0; planet < 3; ++planet) {
        QTest::mouseClick(w->pl[static_cast<std::size_t>(planet)], Qt::LeftButton);
        for (int i = 0; i < 12; ++i)
            key(w, Qt::Key_Down);
        w->tick();
        bool outside = false;
        for (const QLabel* moon : w->s)
            outside = outside || (moon->isVisible() && (moon->x() < 0 || moon->x() + moon->width() > w->width()));
        if (planet > 0) {
            EXPECT_TRUE(outside) << "planet " << planet;
        }
        for (const QLabel* name : w->noms) {
            if (!name->isVisible() || name->text().isEmpty())
                continue;
            SCOPED_TRACE(name->text().toStdString());
            EXPECT_GE(name->x(), 0);
            EXPECT_LE(name->x() + name->fontMetrics().horizontalAdvance(name->text()), w->width());
            EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(name->text()));
        }
    }
    w->close();
}

// The Moon's label is a word, in the language of the window (the planets' are abbreviations).
TEST_F(SkyWindowTest, EquatMoonLabelInTheWindowsLanguage)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOOLBOX_DATA_DIR "/translate.txt"), file("translate.txt")));
    for (const auto& [langue, moon] : {std::pair{2, "Mond"}, {7, "Księżyc"}}) {
        SCOPED_TRACE(langue);
        shell::set_langue(langue);
        ASSERT_TRUE(shell::read_translations());
        auto* w = new astronomy::equat();
        w->show();
        w->Timer1->stop();
        w->im->startRecording();
        w->redraw(0);
        const auto texts = ops(w->im, platform::DrawOp::Text);
        ASSERT_EQ(texts.size(), 9u);
        EXPECT_EQ(texts[8].text.toStdString(), moon);
        w->close();
    }
    shell::set_langue(0);
}

// --- Solar system -----------------------------------------------------------------------

TEST_F(SkyWindowTest, SyssolAnimatesFromYesterdayAndStacksByDepth)
{
    auto* w = new astronomy::syssol([] { return QDateTime(QDate(2024, 6, 10), QTime(15, 20, 0)); });
    w->show();
    w->Timer1->stop();
    EXPECT_EQ(w->sim_date, QDateTime(QDate(2024, 6, 9), QTime(0, 0), Qt::UTC));
    EXPECT_TRUE(w->np[8]->isVisible());   // the help line
    EXPECT_FALSE(w->np[0]->isVisible());  // the names wait for F1
    EXPECT_FALSE(w->lpl[0]->isVisible());
    w->tick();
    EXPECT_EQ(w->sim_date, QDateTime(QDate(2024, 6, 9), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(w->np[10]->text(), astronomy::plan::dateText(QDate(2024, 6, 9)));
    // The Sun in the upper middle, 600 twips.
    EXPECT_NEAR(w->so->x() + w->so->width() / 2.0, w->width() / 2.0, 1);
    EXPECT_NEAR(w->so->y() + w->so->height() / 2.0, 0.3 * w->height(), 1);
    EXPECT_EQ(w->so->width(), 40);
    EXPECT_TRUE(w->p[2]->isVisible());  // the Earth
    // Stacking: the picture nearer the viewer is above: compare the Sun and the Earth.
    const QList<QObject*> order = w->children();
    const bool earthNearer = w->p[2]->y() + w->p[2]->height() / 2.0 > w->so->y() + w->so->height() / 2.0;
    EXPECT_EQ(order.indexOf(w->p[2]) > order.indexOf(w->so), earthNearer);
    // A tick while one runs does nothing.
    w->tick_busy = true;
    w->tick();
    EXPECT_EQ(w->sim_date.time(), QTime(12, 0));
    w->close();
}

// The animated date is written as the ephemeris writes its date, day first with its year on
// four digits and no month name, whatever the system's locale: never "6/9/24" nor "9 Jun 2024"
// in a window of another language.
TEST_F(SkyWindowTest, SyssolDateIsDayFirstUnderEveryLocale)
{
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France)}) {
        SCOPED_TRACE(locale.name().toStdString());
        testsupport::ScopedLocale scoped(locale);
        auto* w = new astronomy::syssol([] { return QDateTime(QDate(2024, 6, 10), QTime(15, 20, 0)); });
        w->show();
        w->Timer1->stop();
        w->tick();
        const QString shown = w->np[10]->text();
        EXPECT_EQ(astronomy::plan::readDate(shown), QDate(2024, 6, 9)) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QLatin1String("2024"))) << shown.toStdString();
        w->close();
    }
}

TEST_F(SkyWindowTest, SyssolKeysLegendAndTrails)
{
    auto* w = new astronomy::syssol([] { return QDateTime(QDate(2024, 6, 10), QTime(15, 20, 0)); });
    w->show();
    w->Timer1->stop();
    key(w, Qt::Key_F1);
    EXPECT_TRUE(w->lpl[8]->isVisible());
    EXPECT_TRUE(w->np[9]->isVisible());
    EXPECT_EQ(w->np[9]->text(), "Pluton");
    w->Timer2->setInterval(1);
    QTest::qWait(60);  // the help line's timer: the legend asked for stays
    EXPECT_TRUE(w->lpl[0]->isVisible());
    key(w, Qt::Key_F1);
    EXPECT_FALSE(w->lpl[0]->isVisible());
    key(w, Qt::Key_F2);
    w->drawing->startRecording();
    w->tick();
    const auto points = ops(w->drawing, platform::DrawOp::Point);
    EXPECT_EQ(points.size(), 11u);  // nine planets, the Moon and the comet
    EXPECT_EQ(points.front().colour, 0x00FF00u);
    key(w, Qt::Key_F2);  // trails off clears them
    EXPECT_EQ(w->drawing->recorded().back().kind, platform::DrawOp::Cls);
    key(w, Qt::Key_Space);
    EXPECT_EQ(w->state.step, 0);
    key(w, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(w->state.step, 0.1);
    key(w, Qt::Key_Up);
    EXPECT_EQ(w->state.distance, 9);
    w->close();
}

// --- Star map ---------------------------------------------------------------------------

class StarMapWindowTest : public SkyWindowTest {
protected:
    astronomy::stars* open()
    {
        auto* w = new astronomy::stars();
        w->show();
        w->Timer1->stop();
        w->activate();
        return w;
    }
    static int catalogueCount(double limit)
    {
        const auto lines = platform::readTextLines(std::filesystem::path(TOOLBOX_DATA_DIR) / "stars.txt");
        int n = 0;
        for (std::size_t i = 1; i < lines->size(); ++i) {
            if (std::stod((*lines)[i].substr((*lines)[i].rfind('\t') + 1)) > limit)
                break;
            ++n;
        }
        return n;
    }
};

TEST_F(StarMapWindowTest, OpensWithTheBrightStarsAndTheStatusBar)
{
    auto* w = open();
    EXPECT_EQ(w->windowTitle(), "Carte du Ciel ");
    EXPECT_EQ(w->lm->text(), "5");
    EXPECT_EQ(static_cast<int>(w->map.stars().size()), catalogueCount(5));
    EXPECT_EQ(w->panels[0]->text(), "Utiliser les flèches pour parcourir l'Univers");
    EXPECT_EQ(w->panels[1]->text(), "0");
    EXPECT_EQ(w->panels[2]->text(), "0");
    EXPECT_EQ(w->panels[3]->text(), "Soleil");
    EXPECT_GT(w->map.segments().size(), 1000u);
    // Standing on the Sun: it is drawn black (turned a degree so that it lies in front); the
    // others white, the brightest with rings.
    key(w, Qt::Key_Right);
    w->sky->startRecording();
    w->trace();
    const auto points = ops(w->sky, platform::DrawOp::Point);
    ASSERT_FALSE(points.empty());
    const auto sun = w->map.projectStar(w->map.stars()[0], astronomy::StarMap::scale(0));
    ASSERT_TRUE(sun);
    EXPECT_EQ(points.front().x1, sun->x);
    EXPECT_EQ(points.front().colour, 0u);
    EXPECT_EQ(points.back().colour, 0xFFFFFFu);
    EXPECT_FALSE(ops(w->sky, platform::DrawOp::Circle).empty());
    EXPECT_TRUE(ops(w->sky, platform::DrawOp::Line).empty());
    QTest::mouseClick(w->lignes1, Qt::LeftButton);  // constellation lines on
    EXPECT_FALSE(ops(w->sky, platform::DrawOp::Line).empty());
    w->close();
}

TEST_F(StarMapWindowTest, ArrowsTurnTheViewAndLimitReadsAgain)
{
    auto* w = open();
    key(w, Qt::Key_Right);
    EXPECT_EQ(w->panels[1]->text(), "359");
    key(w, Qt::Key_Up);
    EXPECT_EQ(w->panels[2]->text(), "359");
    QTest::mouseClick(w->bm[1], Qt::LeftButton);
    EXPECT_EQ(w->lm->text(), "6");
    EXPECT_EQ(static_cast<int>(w->map.stars().size()), catalogueCount(6));
    EXPECT_EQ(w->panels[1]->text(), "359");  // the view is kept
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(w->bm[1], Qt::LeftButton);
    EXPECT_EQ(w->lm->text(), "11");
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(w->bz[1], Qt::LeftButton);
    EXPECT_EQ(w->lz->text(), "4");
    w->close();
}

TEST_F(StarMapWindowTest, FlightMovesTheObserverAndClsComesBack)
{
    auto* w = open();
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(w->bv[1], Qt::LeftButton);
    EXPECT_EQ(w->lv->text(), "9");
    const std::vector<astronomy::StarRow> start(w->map.stars().begin(), w->map.stars().end());
    w->sky->startRecording();
    for (int i = 0; i < 6; ++i)
        w->tick();
    EXPECT_EQ(w->panels[3]->text(), "1 parsecs");  // 6 x 0.18
    EXPECT_TRUE(w->lignes1->isHidden());
    // Activation stops the flight.
    w->activate();
    EXPECT_EQ(w->lv->text(), "0");
    w->tick();
    EXPECT_EQ(w->panels[3]->text(), "1 parsecs");
    // Looking back, the Sun is red once away from it.
    for (int i = 0; i < 180; ++i)
        key(w, Qt::Key_Right);
    w->sky->startRecording();
    w->trace();
    const auto sun = w->map.projectStar(w->map.stars()[0], astronomy::StarMap::scale(0));
    ASSERT_TRUE(sun);
    const auto points = ops(w->sky, platform::DrawOp::Point);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front().x1, sun->x);
    EXPECT_EQ(points.front().colour, 0x0000FFu);
    // "CLS": back at the Sun, every star with its catalogue magnitude.
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(w->map.observerDistance(), 0);
    EXPECT_EQ(w->panels[3]->text(), "Soleil");
    ASSERT_EQ(w->map.stars().size(), start.size());
    for (std::size_t i = 0; i < start.size(); ++i)
        EXPECT_EQ(w->map.stars()[i].magnitude, start[i].magnitude);
    EXPECT_TRUE(w->lignes1->isHidden());  // stays hidden until the window opens again
    w->close();
}

// In German the status bar reads German at the opening and again when the catalogue is read
// anew ("CLS", a new magnitude limit).
TEST_F(StarMapWindowTest, StatusBarKeepsTheChosenLanguage)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOOLBOX_DATA_DIR "/translate.txt"), file("translate.txt")));
    shell::set_langue(2);
    ASSERT_TRUE(shell::read_translations());
    auto* w = open();
    const QString help = shell::traduit(QStringLiteral("Utiliser les flèches pour parcourir l'Univers"));
    EXPECT_NE(help, "Utiliser les flèches pour parcourir l'Univers");
    const auto expectGerman = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(w->panels[0]->text(), help);
        EXPECT_EQ(w->panels[3]->text(), "Sonne");
    };
    expectGerman("opening");
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    expectGerman("CLS");
    QTest::mouseClick(w->bm[1], Qt::LeftButton);
    expectGerman("a new limit");
    w->close();
}

TEST_F(StarMapWindowTest, TrailsKeepTheDrawingOnlyInFlight)
{
    auto* w = open();
    QTest::mouseClick(w->tr1, Qt::LeftButton);
    EXPECT_TRUE(w->star_trails_on);
    w->sky->startRecording();
    w->trace();
    EXPECT_EQ(w->sky->recorded().front().kind, platform::DrawOp::Cls);  // speed 0: cleared
    QTest::mouseClick(w->bv[1], Qt::LeftButton);
    w->sky->startRecording();
    w->tick();
    EXPECT_NE(w->sky->recorded().front().kind, platform::DrawOp::Cls);
    w->close();
}

// --- Launcher ---------------------------------------------------------------------------

TEST_F(SkyWindowTest, LauncherNamesOpenTheWindows)
{
    shell::register_placeholders();
    astronomy::register_windows();
    const std::pair<const char*, const char*> windows[] = {
        {"equat", "Equator"}, {"sat", "Satellites"}, {"syssol", "Simulation du Système Solaire"}, {"stars", "Carte du Ciel "}};
    for (const auto& [name, caption] : windows) {
        shell::ToolWindow* w = shell::show_window(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(qobject_cast<shell::PlaceholderWindow*>(w)) << name;
        if (name != std::string("equat")) {
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(caption));
        }
        w->close();
    }
}

}  // namespace
