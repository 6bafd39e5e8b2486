// The style-sheet builder window: styles added, deleted and copied through its controls, rows
// that store what they show, the palette and font list, the preview pair and the file boxes.
#include "graphics/ui/fcss.h"

#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include "graphics/css_writer.h"
#include "graphics/ui/css_preview.h"
#include "graphics/ui/palette_couleurs.h"
#include "graphics/ui/register_windows.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"
#include "shell/ui/window_registry.h"
#include "support/declared_inputs_check.h"
#include "support/test_support.h"

namespace {

using graphics::CssValue;
using graphics::fcss;

constexpr int kFontSizeRow = 2;   // tab 1, "font-size"
constexpr int kFontWeightRow = 7; // tab 1, "font-weight"
constexpr int kColorRow = 5;      // tab 4, "color"
constexpr int kRedSwatch = 325;   // "red", #FF0000

class FcssWindowTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The per-user store of the remembered file name lives in the test's folder.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder());
    }

    static QString remembered()
    {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, "toolbox", "css").value("file/open").toString();
    }

    static void remember(const QString& name)
    {
        QSettings(QSettings::IniFormat, QSettings::UserScope, "toolbox", "css").setValue("file/open", name);
    }

    fcss* open()
    {
        auto* w = new fcss();
        w->show();
        return w;
    }

    static void addStyle(fcss* w, const QString& name)
    {
        w->sn->setEditText(name);
        QTest::mouseClick(w->add, Qt::LeftButton);
    }

    static void pick(QComboBox* list, const QString& entry)
    {
        const int i = list->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        list->setCurrentIndex(i);
    }

    // font-size 12 px through the row, as the user sets it.
    static void setFontSize12px(fcss* w)
    {
        pick(w->c_pr[kFontSizeRow], "<length>");
        QTest::keyClicks(w->v_pr[kFontSizeRow], "12");
        pick(w->u_pr[kFontSizeRow], "px");
    }

    static QStringList entries(const QComboBox* list)
    {
        QStringList l;
        for (int i = 0; i < list->count(); ++i)
            l << list->itemText(i);
        return l;
    }

    QByteArray bytes(const QString& name) const
    {
        QFile f(QFileInfo(name).isAbsolute() ? name : file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    static QByteArray crlf(std::initializer_list<const char*> lines)
    {
        QByteArray b;
        for (const char* l : lines)
            b += QByteArray(l) + "\r\n";
        return b;
    }

    static QByteArray page(const QByteArray& body)
    {
        return crlf({"<HTML>", "<HEAD>", "<STYLE type=text/css>@import url(\"css_builder.css\");", "</STYLE>",
                     "</HEAD>", "<BODY>"}) +
               body + crlf({"</BODY>", "</HTML>"});
    }

    static QByteArray trySample(const char* l)
    {
        return QByteArray("<P class=\"try\">Look at style! Look at style ") + l +
               "! <BR>Look at this style! Look at style " + l + "!</P>\r\n";
    }
};

TEST_F(FcssWindowTest, LoadsEmptyWithTheRememberedNameAndTheFirstPreview)
{
    remember("sheets/site.css");
    fcss* w = open();
    EXPECT_EQ(w->windowTitle(), "CSS Builder");
    EXPECT_EQ(w->fn->text(), "sheets/site.css");
    EXPECT_EQ(w->nb_styles(), 0);
    EXPECT_EQ(w->style_courant(), 0);
    EXPECT_EQ(w->ligne_couleur(), -1);
    ASSERT_GT(w->ff->count(), 1);
    EXPECT_EQ(w->ff->itemText(0), "");
    // Tab 1: sixteen rows named after the catalogue, value lists only.
    for (int i = 0; i < graphics::kCssProperties; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w->f_pr[i]->isVisible(), i < 16);
        EXPECT_EQ(w->f_pr[i]->title(), QString::fromStdString(graphics::table_pr(i + 1, 1)));
        EXPECT_FALSE(w->v_pr[i]->isVisible());
        EXPECT_FALSE(w->u_pr[i]->isVisible());
    }
    EXPECT_EQ(entries(w->c_pr[kFontWeightRow]).size(), 15);
    EXPECT_EQ(bytes("css_builder.css"), crlf({".try", "{", "}"}));
    const char* fixed =
        "<P class=\"try\">Look at this style! Look at this style! <BR>Look at this style! Look at this style!</P>";
    EXPECT_EQ(bytes("style.htm"), page(crlf({fixed, fixed})));
    // Nothing of the window is restored from, or stored in, the settings table.
    w->close();
    EXPECT_TRUE(shell::params().rows().empty());
    EXPECT_FALSE(shell::forms_open().contains("fcss"));
}

TEST_F(FcssWindowTest, AddRefusesBlankAndExistingNames)
{
    fcss* w = open();
    addStyle(w, "  .title ");
    EXPECT_EQ(entries(w->sn), QStringList({".title"}));
    EXPECT_EQ(w->style_courant(), 1);
    ASSERT_EQ(w->nb_styles(), 1);
    EXPECT_EQ(w->styles()[0].nom, ".title");
    addStyle(w, ".b");
    EXPECT_EQ(w->style_courant(), 2);
    addStyle(w, ".title");
    addStyle(w, "   ");
    EXPECT_EQ(entries(w->sn), QStringList({".title", ".b"}));
    EXPECT_EQ(w->style_courant(), 2);  // the existing style is not selected either
    EXPECT_EQ(w->nb_styles(), 2);
}

TEST_F(FcssWindowTest, LengthRowOffersItsUnitsAndWritesThePreview)
{
    fcss* w = open();
    addStyle(w, ".title");
    pick(w->c_pr[kFontSizeRow], "<length>");
    EXPECT_TRUE(w->v_pr[kFontSizeRow]->isVisible());
    EXPECT_TRUE(w->u_pr[kFontSizeRow]->isVisible());
    EXPECT_EQ(entries(w->u_pr[kFontSizeRow]),
              QStringList({" ", "in", "cm", "mm", "pt", "pc", "em", "ex", "px", "+", "-"}));
    // A placeholder with no typed value sets nothing.
    EXPECT_EQ(w->styles()[0].at(1, 3), CssValue{});
    QTest::keyClicks(w->v_pr[kFontSizeRow], "12");
    pick(w->u_pr[kFontSizeRow], "px");
    EXPECT_EQ(w->styles()[0].at(1, 3), (CssValue{"12", "px"}));

    EXPECT_EQ(bytes("css_builder.css"), crlf({".try", "{", "font-size: 12px;", "}", ".title", "{", "font-size: 12px;", "}"}));
    EXPECT_EQ(bytes("style.htm"),
              page(trySample(".title") + trySample(".title") + crlf({"<P></P>", "<P></P>"}) +
                   crlf({"<P class=\"title\">Look at style! Look at style title! <BR>Look at this style! Look at style "
                         "title!</P>",
                         "<P></P>"})));

    // Percentage and keyword choices.
    pick(w->c_pr[kFontSizeRow], "<percentage>");
    EXPECT_EQ(entries(w->u_pr[kFontSizeRow]), QStringList({" ", "%"}));
    pick(w->c_pr[kFontSizeRow], "large");
    EXPECT_FALSE(w->v_pr[kFontSizeRow]->isVisible());
    EXPECT_EQ(w->v_pr[kFontSizeRow]->text(), "");
    EXPECT_EQ(w->styles()[0].at(1, 3), (CssValue{"large", ""}));
}

// A size typed in a row, key by key, is written as a style sheet takes it ("." for the decimal
// separator, a unit typed after the number instead of the unit list's); junk, or a size the property does not take (a negative font size), writes no
// line for the property, and the box keeps what was typed.
TEST_F(FcssWindowTest, SizeRowsWriteOnlySizesTheSheetTakes)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    fcss* w = open();
    addStyle(w, ".title");
    struct Case {
        int tab, row;
        const char* typed;
        const char* line;  // none: the property is not written
    };
    constexpr int kMarginLeftRow = 8;  // tab 3
    const Case cases[] = {
        {1, kFontSizeRow, "12,5", "font-size: 12.5px;"},
        {1, kFontSizeRow, "1 234", "font-size: 1234px;"},
        {1, kFontSizeRow, "-5", nullptr},
        {1, kFontSizeRow, "abc", nullptr},
        {1, kFontSizeRow, "0", "font-size: 0px;"},
        {3, kMarginLeftRow, "-5", "margin-left: -5px;"},
        {3, kMarginLeftRow, "-0,5", "margin-left: -0.5px;"},
        {3, kMarginLeftRow, "5-", nullptr},
        // A unit typed with the number is the one written, not followed by the list's.
        {1, kFontSizeRow, "12px", "font-size: 12px;"},
        {1, kFontSizeRow, "1,5em", "font-size: 1.5em;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tab << " " << c.row << " \"" << c.typed << "\"");
        w->SSTab1->setCurrentIndex(c.tab - 1);
        pick(w->c_pr[c.row], "<length>");
        pick(w->u_pr[c.row], "px");
        w->v_pr[c.row]->clear();
        QTest::keyClicks(w->v_pr[c.row], QString::fromUtf8(c.typed));
        EXPECT_EQ(w->v_pr[c.row]->text(), QString::fromUtf8(c.typed));
        const QByteArray block = c.line ? crlf({"{", c.line, "}"}) : crlf({"{", "}"});
        EXPECT_EQ(bytes("css_builder.css"), crlf({".try"}) + block + crlf({".title"}) + block);
        w->v_pr[c.row]->clear();
    }
}

// Every row's value box and unit list show only with a placeholder chosen: with one chosen on a
// tab that has it (a number placeholder where the row has one, with units where it offers
// them), the value box takes each number its property takes, with either separator and grouped
// digits, and the style stores it as a sheet writes it; junk or a number outside the property's
// values stores nothing for the property (nor the value before), and the box keeps what was
// typed; a unit typed is stored beside the value. The row's boxes take and refuse as the input
// check has them, with the style's text as their answer.
TEST_F(FcssWindowTest, ValueAndUnitOfEveryRowAreStoredAsTyped)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    fcss* w = open();
    // The style the rows' declarations store into.
    const platform::InputDeclaration* list = platform::declarationOf(w->c_pr[0]);
    ASSERT_TRUE(list && !list->others().isEmpty());
    addStyle(w, list->others().first().second);
    ASSERT_EQ(w->nb_styles(), 1);
    const auto typeInto = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    };
    for (int row = 0; row < graphics::kCssProperties; ++row) {
        const int p = row + 1;
        // The tab and placeholder: a number with units first, then any number, then any.
        int tab = 0;
        std::string choice;
        int best = 0;
        for (int t = 1; t <= graphics::kCssTabs; ++t)
            for (const std::string& c : graphics::propertyChoices(p, t)) {
                if (!graphics::isPlaceholder(c))
                    continue;
                const bool number = graphics::cssNumberDomain(p, t, c).has_value();
                const int rank = 1 + (number ? 1 : 0) + (number && c != "<number>" && c != "<integer>" && c != "<time>" ? 1 : 0);
                if (rank > best) {
                    best = rank;
                    tab = t;
                    choice = c;
                }
            }
        if (tab == 0) {
            EXPECT_FALSE(w->v_pr[row]->isEnabled()) << row;  // a row with no placeholder on any tab
            continue;
        }
        SCOPED_TRACE(testing::Message() << "row " << row << ", tab " << tab << ", " << choice);
        w->SSTab1->setCurrentIndex(tab - 1);
        pick(w->c_pr[row], QString::fromStdString(choice));
        QLineEdit* value = w->v_pr[row];
        QComboBox* unit = w->u_pr[row];
        ASSERT_TRUE(value->isVisible() && value->isEnabled());
        const platform::InputDeclaration* d = platform::declarationOf(value);
        ASSERT_TRUE(d);
        const auto stored = [&] { return w->styles()[0].at(tab, p); };
        const auto domain = graphics::cssNumberDomain(p, tab, choice);
        // The list, the value box and the unit list (where it shows) take and refuse as declared.
        QList<QWidget*> boxes{w->c_pr[row], value};
        if (unit->count() > 1)
            boxes << unit;
        const QStringList faults = inputcheck::checkShownInputs(w, boxes);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(w->c_pr[row]->currentText(), QString::fromStdString(choice));
        // The unit first, typed in its list: it stays beside each value (a blank one where
        // the placeholder takes none).
        QString unitText = unit->currentText();
        if (unit->count() > 1) {
            ASSERT_TRUE(unit->isVisible() && unit->isEnabled());
            ASSERT_TRUE(platform::declarationOf(unit));
            unitText = unit->itemText(unit->count() - 1) == QLatin1String("-") ? QStringLiteral("px") : unit->itemText(1);
            unit->lineEdit()->selectAll();
            QTest::keyClicks(unit->lineEdit(), unitText);
        }
        if (!domain) {
            typeInto(value, QStringLiteral("x y"));
            EXPECT_EQ(stored().valeur, "x y");
            EXPECT_FALSE(unit->isVisible());
            typeInto(value, QString());
            continue;
        }
        QStringList takes{QStringLiteral("12")};
        if (domain->contains(0))
            takes << QStringLiteral("0");
        if (domain->contains(-2))
            takes << QStringLiteral("-2");
        if (domain->contains(1234))
            takes << QStringLiteral("1 234");
        if (!domain->whole && domain->contains(12.5))
            takes << QStringLiteral("12,5") << QStringLiteral("12.5");
        for (const QString& t : takes) {
            SCOPED_TRACE(t.toStdString());
            EXPECT_TRUE(d->accepts(t));
            typeInto(value, t);
            EXPECT_EQ(value->text(), t);
            const auto number = graphics::cssNumber(t.toStdString(), *domain, graphics::cssUnits(p, tab));
            ASSERT_TRUE(number.has_value());
            EXPECT_EQ(stored(), (CssValue{*number, unitText.toStdString()}));
        }
        QStringList refused{QStringLiteral("abc"), QStringLiteral("1e"), QStringLiteral("--2"), QStringLiteral("1,2,3")};
        if (std::isfinite(domain->lo))
            refused << platform::fmt(domain->lo - 1);
        if (std::isfinite(domain->hi))
            refused << platform::fmt(domain->hi + 1);
        if (domain->whole)
            refused << QStringLiteral("2,5");
        for (const QString& t : refused) {
            SCOPED_TRACE(t.toStdString());
            typeInto(value, QStringLiteral("12"));
            typeInto(value, t);
            EXPECT_FALSE(d->accepts(t));
            EXPECT_EQ(value->text(), t);
            EXPECT_EQ(stored(), CssValue{});
        }
        typeInto(value, QString());  // not set
        EXPECT_EQ(stored(), CssValue{});
    }
}

// The value list stores a value its property takes: a keyword of its list in any case, several
// of them, a number one of its placeholders takes (written as a sheet takes it), any text where
// it stands for a colour; anything else stores nothing for the property. The unit list stores a
// unit the property takes, or an entry it offers.
TEST_F(FcssWindowTest, ValueAndUnitListsStoreOnlyWhatTheirPropertyTakes)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    fcss* w = open();
    addStyle(w, ".title");
    constexpr int kDecorationRow = 10;  // tab 1, "text-decoration"
    constexpr int kMarginLeftRow = 8;   // tab 3
    struct Case {
        int tab, row;
        const char* typed;
        CssValue stored;
    };
    const Case values[] = {
        {1, kFontSizeRow, "large", {"large", ""}},
        {1, kFontSizeRow, "LARGE", {"LARGE", ""}},
        {1, kFontSizeRow, "12px", {"12px", ""}},
        {1, kFontSizeRow, "1,5em", {"1.5em", ""}},
        {1, kFontSizeRow, "12deg", {}},
        {1, kFontSizeRow, "-5px", {}},
        {1, kFontSizeRow, "abc", {}},
        {1, kFontWeightRow, "bold", {"bold", ""}},
        {1, kFontWeightRow, "heavy", {}},
        {1, kDecorationRow, "underline overline", {"underline overline", ""}},
        {1, kDecorationRow, "underline abc", {}},
        {3, kMarginLeftRow, "-5px", {"-5px", ""}},
        {4, kColorRow, "rgb(1, 2, 3)", {"rgb(1, 2, 3)", ""}},
    };
    for (const Case& c : values) {
        SCOPED_TRACE(testing::Message() << c.tab << " " << c.row << " \"" << c.typed << "\"");
        w->SSTab1->setCurrentIndex(c.tab - 1);
        // A value stored before, which a refusal does not keep.
        w->c_pr[c.row]->setEditText("inherit");
        ASSERT_EQ(w->styles()[0].at(c.tab, c.row + 1), (CssValue{"inherit", ""}));
        w->c_pr[c.row]->setEditText(QString::fromUtf8(c.typed));
        EXPECT_EQ(w->c_pr[c.row]->currentText(), QString::fromUtf8(c.typed));
        EXPECT_EQ(w->styles()[0].at(c.tab, c.row + 1), c.stored);
        w->c_pr[c.row]->setEditText(QString());
    }
    const std::pair<const char*, CssValue> units[] = {
        {"px", {"12", "px"}}, {"%", {"12", "%"}}, {"+", {"12", "+"}}, {"deg", {}}, {"abc", {}},
    };
    w->SSTab1->setCurrentIndex(0);
    pick(w->c_pr[kFontSizeRow], "<length>");
    w->v_pr[kFontSizeRow]->setText("12");
    for (const auto& [typed, stored] : units) {
        SCOPED_TRACE(typed);
        w->u_pr[kFontSizeRow]->setEditText(QString::fromUtf8(typed));
        EXPECT_EQ(w->u_pr[kFontSizeRow]->currentText(), QString::fromUtf8(typed));
        EXPECT_EQ(w->v_pr[kFontSizeRow]->text(), "12");
        EXPECT_EQ(w->styles()[0].at(1, kFontSizeRow + 1), stored);
    }
}

TEST_F(FcssWindowTest, RowsShowTheSelectedStyle)
{
    fcss* w = open();
    addStyle(w, ".a");
    setFontSize12px(w);
    pick(w->c_pr[kFontWeightRow], "bold");
    addStyle(w, ".b");
    EXPECT_EQ(w->c_pr[kFontSizeRow]->currentText(), "");
    EXPECT_EQ(w->c_pr[kFontWeightRow]->currentText(), "");
    pick(w->sn, ".a");
    emit w->sn->activated(0);
    EXPECT_EQ(w->style_courant(), 1);
    EXPECT_EQ(w->c_pr[kFontSizeRow]->currentText(), "<length>");
    EXPECT_EQ(w->v_pr[kFontSizeRow]->text(), "12");
    EXPECT_EQ(w->u_pr[kFontSizeRow]->currentText(), "px");
    EXPECT_EQ(w->c_pr[kFontWeightRow]->currentText(), "bold");
    // Showing the rows stored nothing new.
    EXPECT_EQ(w->styles()[0].at(1, 3), (CssValue{"12", "px"}));
    for (int t = 1; t <= graphics::kCssTabs; ++t)
        for (int p = 1; p <= graphics::kCssProperties; ++p)
            EXPECT_EQ(w->styles()[1].at(t, p), CssValue{}) << t << " " << p;
}

TEST_F(FcssWindowTest, ValueOutsideTheListIsKeptByTheNextStore)
{
    QFile f(file("odd.css"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(".x\r\n{\r\nfont-weight: heavy;\r\nfont-size: 3vw;\r\n}\r\n");
    f.close();
    fcss* w = open();
    w->fn->setText("odd.css");
    QTest::mouseClick(w->load_fic, Qt::LeftButton);
    ASSERT_EQ(w->nb_styles(), 1);
    // No placeholder in font-weight: the list's own text; font-size: its first placeholder.
    EXPECT_EQ(w->c_pr[kFontWeightRow]->currentText(), "heavy");
    EXPECT_EQ(w->c_pr[kFontSizeRow]->currentText(), "<length>");
    EXPECT_EQ(w->v_pr[kFontSizeRow]->text(), "3vw");
    pick(w->c_pr[0], "icon");  // any store of the tab
    EXPECT_EQ(w->styles()[0].at(1, 8), (CssValue{"heavy", ""}));
    EXPECT_EQ(w->styles()[0].at(1, 3), (CssValue{"3vw", ""}));
    EXPECT_EQ(w->styles()[0].at(1, 1), (CssValue{"icon", ""}));
}

TEST_F(FcssWindowTest, DeleteSelectsTheFirstStyleAndTheLastReturnsToTheLoadState)
{
    fcss* w = open();
    addStyle(w, ".a");
    addStyle(w, ".b");
    setFontSize12px(w);
    addStyle(w, ".c");
    w->sn->setEditText(" .a ");
    QTest::mouseClick(w->del, Qt::LeftButton);
    EXPECT_EQ(entries(w->sn), QStringList({".b", ".c"}));
    EXPECT_EQ(w->style_courant(), 1);
    EXPECT_EQ(w->styles()[0].nom, ".b");
    EXPECT_EQ(w->styles()[0].at(1, 3), (CssValue{"12", "px"}));  // moved down with its values
    EXPECT_EQ(w->v_pr[kFontSizeRow]->text(), "12");
    w->sn->setEditText(".zz");
    QTest::mouseClick(w->del, Qt::LeftButton);
    EXPECT_EQ(w->nb_styles(), 2);
    for (const char* name : {".b", ".c"}) {
        w->sn->setEditText(name);
        QTest::mouseClick(w->del, Qt::LeftButton);
    }
    EXPECT_EQ(w->nb_styles(), 0);
    EXPECT_EQ(w->style_courant(), 0);
    EXPECT_EQ(w->sn->currentText(), "");
    EXPECT_EQ(w->c_pr[kFontSizeRow]->currentText(), "");
    EXPECT_EQ(bytes("css_builder.css"), crlf({".try", "{", "}"}));
    // Edits without a style are stored nowhere.
    setFontSize12px(w);
    EXPECT_EQ(w->nb_styles(), 0);
    addStyle(w, ".new");
    EXPECT_EQ(w->styles()[0].at(1, 3), CssValue{});
}

TEST_F(FcssWindowTest, CopyFromAnotherStyle)
{
    fcss* w = open();
    addStyle(w, ".a");
    setFontSize12px(w);
    addStyle(w, ".b");
    pick(w->c_pr[kFontWeightRow], "bold");

    // A new name: a new style at the end, with the source's values, selected.
    w->sn->setEditText(".c");
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(w->sn1, &focus);
    EXPECT_EQ(entries(w->sn1), QStringList({".a", ".b"}));
    EXPECT_EQ(w->sn1->currentIndex(), -1);
    w->sn1->setCurrentIndex(0);
    QTest::mouseClick(w->copy, Qt::LeftButton);
    EXPECT_EQ(entries(w->sn), QStringList({".a", ".b", ".c"}));
    EXPECT_EQ(w->style_courant(), 3);
    EXPECT_EQ(w->styles()[2].nom, ".c");
    EXPECT_EQ(w->styles()[2].at(1, 3), (CssValue{"12", "px"}));
    EXPECT_EQ(w->v_pr[kFontSizeRow]->text(), "12");
    EXPECT_EQ(w->css->toPlainText(), ".c\n{\nfont-size: 12px;\n}");

    // An existing name: its values are replaced by the source's.
    w->sn->setEditText(".a");
    QApplication::sendEvent(w->sn1, &focus);
    w->sn1->setCurrentIndex(1);
    QTest::mouseClick(w->copy, Qt::LeftButton);
    EXPECT_EQ(w->nb_styles(), 3);
    EXPECT_EQ(w->style_courant(), 1);
    EXPECT_EQ(w->styles()[0].at(1, 3), CssValue{});
    EXPECT_EQ(w->styles()[0].at(1, 8), (CssValue{"bold", ""}));

    // Without a source nothing is copied.
    w->sn->setEditText(".b");
    QApplication::sendEvent(w->sn1, &focus);
    QTest::mouseClick(w->copy, Qt::LeftButton);
    EXPECT_EQ(w->styles()[1].at(1, 8), (CssValue{"bold", ""}));
}

TEST_F(FcssWindowTest, PaletteFillsTheColourRowAndThePreviewShowsIt)
{
    fcss* w = open();
    addStyle(w, ".title");
    // No colour row yet: a click does nothing.
    graphics::style_css unset;
    unset.nom = ".title";
    QTest::mouseClick(w->pclr->clr[kRedSwatch], Qt::LeftButton);
    EXPECT_EQ(w->styles()[0], unset);
    w->SSTab1->setCurrentIndex(3);
    pick(w->c_pr[kColorRow], "<color>");
    EXPECT_EQ(w->ligne_couleur(), kColorRow);
    QTest::mouseClick(w->pclr->clr[kRedSwatch], Qt::LeftButton);
    EXPECT_EQ(w->v_pr[kColorRow]->text(), "#FF0000");
    EXPECT_EQ(w->styles()[0].at(4, 6), (CssValue{"#FF0000", " "}));

    auto* browser = qobject_cast<QTextBrowser*>(w->wb->widget());
    ASSERT_NE(browser, nullptr);
    const QTextBlock first = browser->document()->begin();
    ASSERT_TRUE(first.text().startsWith("Look at style! Look at style .title!"));
    ASSERT_NE(first.begin(), first.end());
    EXPECT_EQ(first.begin().fragment().charFormat().foreground().color(), QColor(255, 0, 0));

    // On the text tab the palette changes nothing.
    w->SSTab1->setCurrentIndex(7);
    QTest::mouseClick(w->pclr->clr[0], Qt::LeftButton);
    EXPECT_EQ(w->styles()[0].at(4, 6).valeur, "#FF0000");
    EXPECT_EQ(w->css->toPlainText(), ".title\n{\ncolor: #FF0000;\n}");
    // Back on the tab, picking another choice forgets the colour row.
    w->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(w->ligne_couleur(), kColorRow);
    pick(w->c_pr[kColorRow], "inherit");
    EXPECT_EQ(w->ligne_couleur(), -1);
}

TEST_F(FcssWindowTest, FontListSetsTheFontFamily)
{
    fcss* w = open();
    addStyle(w, ".f");
    w->ff->setFocus();
    QTest::keyClick(w->ff, Qt::Key_Down);
    const QString font = w->ff->currentText();
    ASSERT_FALSE(font.isEmpty());
    EXPECT_EQ(w->styles()[0].at(1, 2), (CssValue{font.toStdString(), ""}));
    EXPECT_EQ(w->c_pr[1]->currentText(), "<family-name>");
    EXPECT_EQ(w->v_pr[1]->text(), font);
    QTest::keyClick(w->ff, Qt::Key_Up);
    EXPECT_EQ(w->styles()[0].at(1, 2), CssValue{});
}

TEST_F(FcssWindowTest, SaveAndReadRememberTheName)
{
    fcss* w = open();
    addStyle(w, ".Title");
    setFontSize12px(w);
    w->SSTab1->setCurrentIndex(5);
    pick(w->c_pr[1], "none");  // display: none
    addStyle(w, "A:hover");
    const auto built = w->styles();
    w->fn->setText("out.css");
    QTest::mouseClick(w->save_fic, Qt::LeftButton);
    EXPECT_EQ(remembered(), "out.css");
    EXPECT_EQ(bytes("out.css"), crlf({".Title", "{", "font-size: 12px;", "display: none;", "}", "A:hover", "{", "}"}));
    w->close();

    // The next opening reads it back unchanged.
    w = open();
    EXPECT_EQ(w->fn->text(), "out.css");
    QTest::mouseClick(w->load_fic, Qt::LeftButton);
    EXPECT_EQ(entries(w->sn), QStringList({".Title", "A:hover"}));
    EXPECT_EQ(w->sn->currentText(), ".Title");
    EXPECT_EQ(w->style_courant(), 1);
    ASSERT_EQ(w->nb_styles(), 2);
    EXPECT_TRUE(w->styles() == built);
    EXPECT_EQ(w->v_pr[kFontSizeRow]->text(), "12");
    EXPECT_EQ(w->u_pr[kFontSizeRow]->currentText(), "px");
    EXPECT_EQ(bytes("css_builder.css"),
              crlf({".try", "{", "font-size: 12px;", "display: none;", "}", ".Title", "{", "font-size: 12px;",
                    "display: none;", "}", "A:hover", "{", "}"}));

    // An absolute name read from elsewhere is remembered too.
    QTemporaryDir other;
    const QString elsewhere = other.filePath("b.css");
    QFile f(elsewhere);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("h1\n{\ncolor: red;\n}\n");
    f.close();
    w->fn->setText(elsewhere);
    QTest::mouseClick(w->load_fic, Qt::LeftButton);
    EXPECT_EQ(entries(w->sn), QStringList({"h1"}));
    EXPECT_EQ(remembered(), elsewhere);
    EXPECT_TRUE(testsupport::recorded().messages.isEmpty());
}

TEST_F(FcssWindowTest, FailuresLeaveTheStylesAndTheRememberedName)
{
    remember("kept.css");
    fcss* w = open();
    addStyle(w, ".a");
    w->fn->setText("missing.css");
    QTest::mouseClick(w->load_fic, Qt::LeftButton);
    ASSERT_EQ(testsupport::recorded().messages.size(), 1);
    EXPECT_TRUE(testsupport::recorded().messages[0].contains("missing.css"));
    EXPECT_EQ(entries(w->sn), QStringList({".a"}));
    EXPECT_EQ(w->nb_styles(), 1);

    w->fn->setText("no/such/folder/out.css");
    QTest::mouseClick(w->save_fic, Qt::LeftButton);
    ASSERT_EQ(testsupport::recorded().messages.size(), 2);
    EXPECT_TRUE(testsupport::recorded().messages[1].contains("out.css"));
    EXPECT_EQ(remembered(), "kept.css");

    // A blank name does nothing.
    w->fn->setText("  ");
    QTest::mouseClick(w->save_fic, Qt::LeftButton);
    QTest::mouseClick(w->load_fic, Qt::LeftButton);
    EXPECT_EQ(testsupport::recorded().messages.size(), 2);
    EXPECT_EQ(remembered(), "kept.css");
}

TEST_F(FcssWindowTest, AThousandStylesAtMost)
{
    QByteArray sheet;
    for (int i = 1; i <= 1001; ++i)
        sheet += ".s" + QByteArray::number(i) + "\r\n{\r\n}\r\n";
    QFile f(file("many.css"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sheet);
    f.close();
    fcss* w = open();
    w->fn->setText("many.css");
    QTest::mouseClick(w->load_fic, Qt::LeftButton);
    EXPECT_EQ(testsupport::recorded().messages.size(), 1);
    EXPECT_EQ(w->nb_styles(), 1000);
    EXPECT_EQ(w->sn->count(), 1000);
    EXPECT_EQ(w->style_courant(), 1);
    EXPECT_EQ(remembered(), "");
    addStyle(w, ".more");
    EXPECT_EQ(testsupport::recorded().messages.size(), 2);
    EXPECT_EQ(w->nb_styles(), 1000);
    EXPECT_EQ(w->sn->findText(".more"), -1);
}

TEST_F(FcssWindowTest, FileDialogCancelKeepsTheName)
{
    fcss* w = open();
    w->fn->setText("before.css");
    const auto answer = [](bool accept, const QString& name) {
        QTimer::singleShot(0, [=] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            if (accept) {
                d->selectFile(name);
                static_cast<QDialog*>(d)->accept();
            } else {
                d->reject();
            }
        });
    };
    answer(false, QString());
    QTest::mouseClick(w->rech_fic, Qt::LeftButton);
    EXPECT_EQ(w->fn->text(), "before.css");
    answer(true, file("picked"));
    QTest::mouseClick(w->rech_fic, Qt::LeftButton);
    EXPECT_EQ(w->fn->text(), file("picked.css"));
}

TEST_F(FcssWindowTest, LauncherOpensTheBuilder)
{
    graphics::register_windows();
    auto* w = qobject_cast<fcss*>(shell::show_window("fcss"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(shell::forms_open().contains("fcss"));
    QTest::mouseClick(w->fin, Qt::LeftButton);
    EXPECT_FALSE(shell::forms_open().contains("fcss"));
}

}  // namespace
