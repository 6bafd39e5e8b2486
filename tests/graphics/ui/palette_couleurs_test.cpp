// The palette widget: cells filled from the palette table, names that other colour lists
// agree with, and clicks reporting the cell.
#include "graphics/ui/palette_couleurs.h"

#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "platform/ui/qt_helpers.h"
#include "support/reference_tool.h"
#include "support/test_support.h"

namespace {

using graphics::palette_couleurs;

TEST(PaletteWidget, CellsCarryColourTagAndTip)
{
    palette_couleurs p;
    // The cells in p.clr are read only after remp_cl() has run, so every check below depends on
    // this call.
    p.remp_cl();
    struct Case {
        int cell;
        const char* tag;
        const char* tip;
    };
    // Cells 1 and 215 show their hex code as tip, while from cell 216 on the tip is a colour name;
    // cells 230 and 231 share #00FFFF under two names.
    const Case cases[] = {{1, "#000033", "#000033"}, {215, "#FFFFFF", "#FFFFFF"}, {216, "#000000", "black"},
                          {230, "#00FFFF", "aqua"},  {231, "#00FFFF", "cyan"},   {359, "#EEDD82", "lightgoldenrod"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const auto* cell = p.clr[static_cast<std::size_t>(c.cell)];
        EXPECT_EQ(cell->tag(), c.tag);
        EXPECT_EQ(cell->toolTip(), c.tip);
        // The fill, converted through platform::toQColor, must equal the colour Qt parses from the
        // tag, so the tag and the background stay in step.
        EXPECT_EQ(platform::toQColor(cell->backColor()), QColor(QString::fromLatin1(c.tag)));
        EXPECT_EQ(cell->objectName(), "clr");
        // The index property holds the cell's own number, the same value the clicked signal
        // carries in ClickReportsTheCell.
        EXPECT_EQ(cell->property("index").toInt(), c.cell);
    }
    // Twips to pixels: cell 216 stands in the column of cell 215, 32 pixels lower.
    EXPECT_EQ(p.clr[216]->x(), p.clr[215]->x());
    EXPECT_EQ(p.clr[216]->y() - p.clr[215]->y(), 32);
    EXPECT_EQ(p.clr[359]->x(), 0);
    EXPECT_EQ(p.size(), QSize(221, 281));
}

TEST(PaletteWidget, NamesAgreeWithQtAndX11)
{
    const auto& named = graphics::namedColours();
    // The first 140 entries are checked against Qt's colour names; the rest are checked only
    // against the system's X11 rgb.txt.
    for (std::size_t i = 0; i < 140; ++i) {
        SCOPED_TRACE(named[i].name);
        const QColor c = QColor::fromString(QString::fromLatin1(named[i].name));
        ASSERT_TRUE(c.isValid());
        // QColor::name gives lower-case hex, so it is upper-cased to match the table's form, such
        // as #00FFFF.
        EXPECT_EQ(c.name(QColor::HexRgb).toUpper(), QString::fromLatin1(named[i].hex));
    }
    SKIP_IF_ABSENT(reftool::absentFile("/usr/share/X11/rgb.txt", "x11-common"));
    QFile rgb("/usr/share/X11/rgb.txt");
    ASSERT_TRUE(rgb.open(QIODevice::ReadOnly));
    QHash<QString, QString> x11;
    // Only rows of three numbers followed by a one-word name match, so comment rows and names with
    // spaces stay out of the map.
    const QRegularExpression row(R"(^\s*(\d+)\s+(\d+)\s+(\d+)\s+(\S+)\s*$)");
    for (const QByteArray& line : rgb.readAll().split('\n')) {
        const auto m = row.match(QString::fromLatin1(line));
        if (m.hasMatch())
            x11.insert(m.captured(4).toLower(), QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                                                    .name()
                                                    .toUpper());
    }
    for (std::size_t i = 140; i < named.size(); ++i) {
        SCOPED_TRACE(named[i].name);
        // QHash::value returns an empty string for a missing name, so a table name absent from
        // rgb.txt fails here instead of being skipped.
        EXPECT_EQ(x11.value(QString::fromLatin1(named[i].name)), QString::fromLatin1(named[i].hex));
    }
}

TEST(PaletteWidget, ClickReportsTheCell)
{
    palette_couleurs p;
    p.remp_cl();
    p.show();
    QSignalSpy spy(&p, &palette_couleurs::clicked);
    for (int k : {0, 215, 216, 359}) {
        QTest::mouseClick(p.clr[static_cast<std::size_t>(k)], Qt::LeftButton);
        // takeFirst removes the recorded emission, so each click must add exactly one.
        ASSERT_EQ(spy.size(), 1);
        EXPECT_EQ(spy.takeFirst().at(0).toInt(), k);
    }
}

}  // namespace
