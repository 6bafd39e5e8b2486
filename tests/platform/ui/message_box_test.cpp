// The desktop's message box: a short text never makes the box narrower than its title bar.
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, WideEnoughForItsTitle)
{
    for (const QString& title : {QStringLiteral("Boîte à outils"), QStringLiteral("Toolbox"),
                                 QStringLiteral("A much longer title than any message text here")}) {
        SCOPED_TRACE(title.toStdString());
        const auto box = platform::makeMessageBox(nullptr, QMessageBox::Information, title, QStringLiteral("x"),
                                                  QMessageBox::Ok);
        box->show();
        QApplication::processEvents();
        QFont bold = box->font();
        bold.setBold(true);
        // Room for the title in bold and the title bar's icon and three buttons beside it (Qt's
        // own allowance of 50 pixels leaves the title cut under common window managers).
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(title) + 100);
        EXPECT_EQ(box->windowTitle(), title);
        EXPECT_EQ(box->text(), "x");
        box->close();
    }
}

}  // namespace
