// What assistive tools need of every window: a name for each picture button, in the chosen
// language.
#include <QAbstractButton>
#include <QPointer>

#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "whole_program.h"

namespace {

using wholeprogram::WholeProgram;

// Buttons showing only a picture, with neither an accessible name nor a tooltip.
QStringList unnamedPictureButtons(const QWidget* root)
{
    QStringList out;
    for (const QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(root) || !b->text().trimmed().isEmpty())
            continue;
        if (b->accessibleName().trimmed().isEmpty() && b->toolTip().trimmed().isEmpty())
            out << QStringLiteral("%1 (%2)").arg(b->objectName(), b->property("index").toString());
    }
    return out;
}

class Accessibility : public WholeProgram, public ::testing::WithParamInterface<int> {};

TEST_P(Accessibility, PictureButtonsHaveANameInEveryWindow)
{
    shell::Calculator* main = start(GetParam());
    main->switch_size();
    for (int top = 0; top < 4; ++top) {
        main->show_top_page(top);
        const QStringList unnamed = unnamedPictureButtons(main);
        EXPECT_TRUE(unnamed.isEmpty()) << "main window, top page " << top << ": "
                                       << unnamed.join(QStringLiteral(", ")).toStdString();
    }
    wholeprogram::forEachRegisteredWindow([](const QString&, QPointer<shell::ToolWindow>& w) {
        const QStringList unnamed = unnamedPictureButtons(w);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
    });
}

// A name set in French reaches the user in the chosen language, as captions do.
TEST_F(WholeProgram, AccessibleNamesAreTranslated)
{
    start(1);
    QPointer<shell::ToolWindow> w = shell::show_window(QStringLiteral("flags"));
    ASSERT_FALSE(w.isNull());
    QApplication::processEvents();
    auto* go = w->findChild<QAbstractButton*>(QStringLiteral("Command1"));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->accessibleName(), shell::traduit(QStringLiteral("Tirer un pays au hasard")));
    EXPECT_NE(go->accessibleName(), QStringLiteral("Tirer un pays au hasard"));
    w->close();
}

INSTANTIATE_TEST_SUITE_P(FrenchAndEnglish, Accessibility, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "French" : "English"; });

}  // namespace
