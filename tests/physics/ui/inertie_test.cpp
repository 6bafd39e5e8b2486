// The section window: shapes chosen by their pictures, results under both separators, the
// shape and the four inputs kept in the settings.
#include "physics/ui/inertie.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "physics/section_inertia.h"
#include "physics/ui/register_windows.h"
#include "platform/ui/canvas.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using physics::inertie;

// Fixture on ProgramFolderTest; its settings are read back through shell::get_param.
class InertieWindowTest : public testsupport::ProgramFolderTest {
protected:
    // The window is shown but not activated; tests click its widgets directly.
    inertie* open()
    {
        auto* w = new inertie();
        w->show();
        return w;
    }

    // Fills e[0], e[1] and so on in order, each cleared first, then presses Command1; boxes past
    // the list keep their text.
    static void enter(inertie* w, std::initializer_list<const char*> values)
    {
        std::size_t i = 0;
        for (const char* v : values) {
            w->e[i]->clear();
            QTest::keyClicks(w->e[i++], QString::fromUtf8(v));
        }
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    }

    // Area, centroid x and y, then the three moments, in that order.
    static QStringList results(inertie* w)
    {
        return {w->s->text(), w->xc->text(), w->yc->text(), w->ix->text(), w->iy->text(), w->iz->text()};
    }
};

TEST_F(InertieWindowTest, ResultsWithTheCommaLocale)
{
    testsupport::ScopedLocale fr{QLocale(QLocale::French, QLocale::France)};
    inertie* w = open();
    // isec[0] is the circle; diameter 10 gives area π·25 ≈ 78,54, Ix = Iy = π·10⁴/64 ≈ 490,87 and
    // Iz their sum.
    QTest::mouseClick(w->isec[0], Qt::LeftButton, {}, QPoint(30, 30));
    enter(w, {"10"});
    EXPECT_EQ(results(w), (QStringList{"78,5398163397448", "0", "0", "490,873852123405", "490,873852123405",
                                       "981,74770424681"}));
    QTest::mouseClick(w->isec[3], Qt::LeftButton, {}, QPoint(30, 30));
    // isec[3] is the rectangle; b = 20, h = 10 gives Iz = 20·10³/12 + 10·20³/12 ≈ 8333,33.
    enter(w, {"20", "10"});
    EXPECT_EQ(w->iz->text(), "8333,33333333334");
    // Typed with either separator.
    enter(w, {"2,5", "4"});
    EXPECT_EQ(w->s->text(), "10");
    enter(w, {"2.5", "4"});
    EXPECT_EQ(w->xc->text(), "1,25");
    w->close();
}

TEST_F(InertieWindowTest, PicturesSelectShapesAndEmptyTheResults)
{
    inertie* w = open();
    QTest::mouseClick(w->isec[5], Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(w->shape(), physics::kTriangle);
    EXPECT_EQ(w->l[2]->text(), "Largeur (a)");
    EXPECT_TRUE(w->e[2]->isVisible());
    EXPECT_FALSE(w->e[3]->isVisible());
    enter(w, {"30", "12", "6"});
    // Triangle 30, 12, 6: area 30 × 12 / 2 = 180.
    EXPECT_EQ(results(w), (QStringList{"180", "18", "8", "1440", "7560", "9000"}));

    // Another shape: its captions, and no result of the triangle beside them.
    QTest::mouseClick(w->isec[2], Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(w->l[0]->text(), QString::fromUtf8("Longueur d'un côté (b)"));
    EXPECT_EQ(w->l[1]->text(), QString::fromUtf8("Nombre de côtés (n)"));
    // Captions of inputs the shape does not use go empty and their boxes are hidden.
    EXPECT_EQ(w->u[1]->text(), "");
    EXPECT_EQ(w->l[2]->text(), "");
    EXPECT_FALSE(w->e[2]->isVisible());
    for (const QString& r : results(w))
        EXPECT_EQ(r, "");
    // The large picture does not select.
    QTest::mouseClick(w->isec[7], Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(w->shape(), physics::kRegularPolygon);
    // It shows the chosen shape (something drawn in the outline colour).
    const QImage img = w->isec[7]->image();
    bool outline = false;
    // Searches for at least one pixel in the outline colour (0, 0, 0x80).
    for (int y = 0; y < img.height() && !outline; ++y)
        for (int x = 0; x < img.width() && !outline; ++x)
            outline = img.pixelColor(x, y) == QColor(0, 0, 0x80);
    EXPECT_TRUE(outline);
    w->close();
}

TEST_F(InertieWindowTest, ShapeAndFourInputsSurviveReopening)
{
    inertie* w = open();
    QTest::mouseClick(w->isec[4], Qt::LeftButton, {}, QPoint(20, 20));
    enter(w, {"100", "80", "10", "8"});
    w->close();
    // Closing stores the shape index under choix and each input under e(i).
    EXPECT_EQ(shell::get_param("inertie", "choix"), "4");
    EXPECT_EQ(shell::get_param("inertie", "e(0)"), "100");
    EXPECT_EQ(shell::get_param("inertie", "e(3)"), "8");

    inertie* again = open();
    EXPECT_EQ(again->shape(), physics::kTSection);
    EXPECT_EQ(again->l[3]->text(), "Épaisseur (e2)");
    EXPECT_EQ(again->e[0]->text(), "100");
    EXPECT_EQ(again->e[1]->text(), "80");
    EXPECT_EQ(again->e[2]->text(), "10");
    EXPECT_EQ(again->e[3]->text(), "8");
    again->close();

    // A damaged setting opens on the circle.
    shell::set_param("inertie", "choix", "12");
    inertie* third = open();
    EXPECT_EQ(third->shape(), physics::kCircle);
    third->close();
}

// Each window opens through the registry by name, with that name as its object name, and none of
// them is the placeholder.
TEST_F(InertieWindowTest, LauncherOpensThePhysicsWindows)
{
    physics::register_windows();
    for (const char* name : {"inertie", "elec", "ftpe"}) {
        SCOPED_TRACE(name);
        shell::ToolWindow* w = shell::show_window(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), name);
        EXPECT_FALSE(w->inherits("shell::PlaceholderWindow"));
        w->close();
    }
}

}  // namespace
