// The links window: caption, skin colours, links to the program's own files only.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/window_registry.h"
#include "shell/ui/zliens1.h"
#include "support/test_support.h"

namespace {

class Liens : public testsupport::ProgramFolderTest {
protected:
    // Registering the shell windows lets show_window find zliens1 by its name.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        shell::register_shell_windows();
    }
};

TEST_F(Liens, CaptionAndLabelColoursFollowTheSkin)
{
    struct Case {
        int kk;
        std::uint32_t ink;
    };
    // For each kk skin value, the caption label lmo must take the ink given here. Values 0 and 1
    // share one ink, while 2, 3 and 9 share the other.
    const Case cases[] = {{0, 12582912}, {1, 12582912}, {2, 12648447}, {3, 12648447}, {9, 12648447}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kk);
        shell::set_param("init", "kk", k.kk);
        auto* w = new shell::zliens1;
        // A label tagged "Non" that has its own red ink must keep that ink, so the skin colouring
        // passes over such labels.
        auto* kept = new QLabel("kept", w);
        kept->setProperty("tag", "Non");
        QPalette red = kept->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        kept->setPalette(red);
        w->show();
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Boîte à outils Version 1.0.0 - Liens amis"));
        EXPECT_EQ(w->lmo->text(), "Liens");
        EXPECT_EQ(w->lmo->property("index").toInt(), 53);
        EXPECT_EQ(w->lmo->palette().color(QPalette::WindowText), platform::toQColor(k.ink));
        EXPECT_EQ(kept->palette().color(QPalette::WindowText), QColor(Qt::red));
        w->close();
    }
}

TEST_F(Liens, LinksOpenTheProgramsOwnFiles)
{
    // Language 3 shows in the help link's file name, help_3.htm, checked below.
    shell::set_langue(3);
    auto* w = qobject_cast<shell::zliens1*>(shell::show_window("zliens1"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->iliens.size(), 8u);
    ASSERT_EQ(w->Label5.size(), 3u);
    std::vector<QLabel*> links = w->iliens;
    links.insert(links.end(), w->Label5.begin(), w->Label5.end());
    // All eleven links, eight in iliens and three in Label5, must point inside the program folder.
    // A click must open exactly the path its tooltip shows.
    for (QLabel* link : links) {
        SCOPED_TRACE(link->toolTip().toStdString());
        EXPECT_TRUE(link->toolTip().startsWith(folder())) << "no outside address";
        testsupport::recorded().opened.clear();
        QTest::mouseClick(link, Qt::LeftButton);
        ASSERT_EQ(testsupport::recorded().opened.size(), 1);
        EXPECT_EQ(testsupport::recorded().opened.first(), link->toolTip());
    }
    EXPECT_EQ(w->iliens[2]->toolTip(), folder() + "help/help_3.htm");
    EXPECT_EQ(w->Label5[0]->toolTip(), folder() + "README.md");
    // OFF hides the window.
    QTest::mouseClick(w->off, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
