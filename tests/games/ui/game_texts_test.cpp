// The game windows in the shipped languages: picture buttons explain themselves in a translated
// tooltip, the billiards panels take their texts from the table with room for them, and the
// falling blocks' pause button speaks the chosen language while the untranslated bricks window
// keeps its menu captions.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "games/ui/billard.h"
#include "games/ui/blocs.h"
#include "games/ui/bricks.h"
#include "games/ui/cue_window.h"
#include "games/ui/game_timer.h"
#include "games/ui/register_windows.h"
#include "platform/textfile.h"
#include "shell/ui/app_state.h"
#include "platform/ui/canvas.h"
#include "shell/ui/window_registry.h"
#include "game_window_test.h"

namespace {

class GameTexts : public gametest::GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        games::register_windows();
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOOLBOX_DATA_DIR "/translate.txt"), file("translate.txt")));
    }

    // The program in language `langue` (0 French) with the shipped table; its column of that
    // language, French text -> translation.
    QMap<QString, QString> useLanguage(int langue)
    {
        shell::set_langue(langue);
        EXPECT_TRUE(shell::read_translations());
        QMap<QString, QString> column;
        const auto lines = platform::readTextLines(TOOLBOX_DATA_DIR "/translate.txt");
        EXPECT_TRUE(lines.has_value());
        for (std::size_t i = 1; lines && i < lines->size(); ++i) {
            const QStringList f = QString::fromStdString((*lines)[i]).split(QLatin1Char('\t'));
            column.insert(f.value(0).trimmed(), langue == 0 ? f.value(0).trimmed() : f.value(langue).trimmed());
        }
        return column;
    }

    template <class W>
    static W* open(const char* name)
    {
        auto* w = qobject_cast<W*>(shell::show_window(QString::fromLatin1(name)));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(GameTexts, PictureButtonsHaveTheirNameAsATranslatedTooltip)
{
    const QMap<QString, QString> german = useLanguage(2);
    QSet<QString> germanTexts;
    for (auto it = german.cbegin(); it != german.cend(); ++it)
        if (it.value() != it.key())
            germanTexts.insert(it.value());
    for (const char* name : {"fhex", "tictac", "balls", "balls1", "solitaire", "pouss", "lceb"}) {
        SCOPED_TRACE(name);
        QPointer<shell::ToolWindow> w = open<shell::ToolWindow>(name);
        ASSERT_TRUE(w);
        int pictures = 0;
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!b->text().isEmpty() || b->icon().isNull())
                continue;
            SCOPED_TRACE(b->objectName().toStdString());
            ++pictures;
            EXPECT_FALSE(b->toolTip().isEmpty());
            EXPECT_EQ(b->toolTip(), b->accessibleName());
            EXPECT_TRUE(germanTexts.contains(b->toolTip())) << b->toolTip().toStdString();
        }
        EXPECT_GT(pictures, 0);
        w->close();
    }
}

TEST_F(GameTexts, BilliardsPanelsTranslateTheirBoxesAndGiveResetItsRoom)
{
    for (int langue = 1; langue <= 10; ++langue) {
        const QMap<QString, QString> column = useLanguage(langue);
        SCOPED_TRACE(langue);
        for (const char* name : {"billard", "billard1"}) {
            SCOPED_TRACE(name);
            QPointer<games::CueWindow> w = open<games::CueWindow>(name);
            ASSERT_TRUE(w);
            EXPECT_EQ(w->Command3->text(), column.value(QStringLiteral("Reset")));
            // Its translation fits at about the panel's size, not in a shrunk font.
            EXPECT_GE(w->Command3->font().pointSizeF(), 0.9 * w->Command5->font().pointSizeF())
                << w->Command3->text().toStdString();
            if (auto* b = qobject_cast<games::billard*>(w.data())) {
                EXPECT_FALSE(column.value(QStringLiteral("Help")).isEmpty());
                EXPECT_EQ(b->thlp->text(), column.value(QStringLiteral("Help")));
            }
            w->close();
        }
    }
}

TEST_F(GameTexts, FallingBlocksPauseButtonSpeaksTheChosenLanguage)
{
    for (int langue : {0, 2, 3}) {
        const QMap<QString, QString> column = useLanguage(langue);
        SCOPED_TRACE(langue);
        QPointer<games::blocs> w = open<games::blocs>("blocs");
        ASSERT_TRUE(w);
        EXPECT_EQ(w->cmdPause->text(), column.value(QStringLiteral("Pause")));
        QTest::mouseClick(w->cmdPause, Qt::LeftButton);
        EXPECT_FALSE(w->tmrFall->isEnabled());
        EXPECT_EQ(w->cmdPause->text(), column.value(QStringLiteral("Continuer")));
        QTest::mouseClick(w->cmdPause, Qt::LeftButton);
        EXPECT_EQ(w->cmdPause->text(), column.value(QStringLiteral("Pause")));
        // A new game starts unpaused, in the same language.
        QTest::mouseClick(w->cmdPause, Qt::LeftButton);
        QTest::mouseClick(w->cmdNewGame, Qt::LeftButton);
        EXPECT_EQ(w->cmdPause->text(), column.value(QStringLiteral("Pause")));
        w->close();
    }
}

// The bricks window is not translated: its pause menu reads "Pause" / "Continue" in every
// language, and pausing works: the paddle stays still until "Continue", then the rally goes on
// and the paddle follows the mouse.
TEST_F(GameTexts, BricksPauseMenuKeepsItsCaptionsAndPauses)
{
    const QString pause = QStringLiteral("Pause"), resume = QStringLiteral("Continue");
    for (int langue : {0, 1, 2, 3}) {
        useLanguage(langue);
        SCOPED_TRACE(langue);
        QPointer<games::bricks> w = open<games::bricks>("bricks");
        ASSERT_TRUE(w);
        EXPECT_EQ(w->mnuGameStop->text(), pause);
        QTest::mouseClick(w->field, Qt::LeftButton, {}, QPoint(300, 300));
        ASSERT_TRUE(w->rally->isEnabled());
        w->mnuGameStop->trigger();
        EXPECT_EQ(w->mnuGameStop->text(), resume);
        EXPECT_FALSE(w->rally->isEnabled());
        const double paddle = w->game().paddleLeft;
        gametest::hover(w->field, QPoint(100, 400));
        EXPECT_EQ(w->game().paddleLeft, paddle);
        w->mnuGameStop->trigger();
        EXPECT_EQ(w->mnuGameStop->text(), pause);
        EXPECT_TRUE(w->rally->isEnabled());
        gametest::hover(w->field, QPoint(200, 400));
        EXPECT_NE(w->game().paddleLeft, paddle);
        // "Go !" while paused starts again unpaused.
        w->mnuGameStop->trigger();
        w->mnuNew->trigger();
        EXPECT_EQ(w->mnuGameStop->text(), pause);
        gametest::hover(w->field, QPoint(100, 400));
        EXPECT_NE(w->game().paddleLeft, paddle) << "the paddle follows after a new game";
        w->close();
    }
}

}  // namespace
