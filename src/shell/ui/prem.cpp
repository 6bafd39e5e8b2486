/*
 * Builds the language chooser: a heading, two large buttons with the second pictures of languages
 * 0 and 1, and a grid of small flags for all eleven languages. Every button calls choose with its
 * language number, which sets the language, stores it under "init"/"des_trad" and unloads the
 * window. showModal blocks its caller in a local event loop until the window object is destroyed.
 */
#include "shell/ui/prem.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/flags.h"

namespace shell {

namespace {

// Each language under its own name, never translated.
const char* const kLanguageNames[kLanguageCount] = {"Français", "English", "Deutsch", "Español", "Italiano", "Português",
                                                    "Nederlands", "Polski", "Svenska", "Dansk", "Norsk"};

// Buttons share the name "ln" or "ln1" and differ by the "index" property, so control_key gives
// each its own key, such as "ln1(3)". Tagging "non" with "notrad" makes translate_form leave both
// text and tooltip alone, so each language keeps its own name.
QToolButton* flagButton(QWidget* parent, const char* name, int index, const QPixmap& picture)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("index", index);
    b->setProperty("tag", QStringLiteral("non"));
    b->setProperty("notrad", true);
    platform::explainPicture(b, QString::fromUtf8(kLanguageNames[index]));
    b->setIcon(picture);
    b->setIconSize(picture.size());
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

Prem::Prem(QWidget* parent)
    : ToolWindow(QStringLiteral("Prem"), program_title(), FormFlag::None, parent),
      Label1(new QLabel(QStringLiteral("Langue / Language"), this))
{
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    Label1->setFont(f);

    auto* big = new QHBoxLayout;
    big->addStretch();
    for (int i = 0; i < 2; ++i) {
        ln[i] = flagButton(this, "ln", i, flag_picture(i, QSize(96, 64), true));
        connect(ln[i], &QToolButton::clicked, this, [this, i] { choose(i); });
        big->addWidget(ln[i]);
    }
    big->addStretch();

    auto* grid = new QGridLayout;
    for (int i = 0; i < kLanguageCount; ++i) {
        ln1[i] = flagButton(this, "ln1", i, flag_picture(i, QSize(60, 40)));
        connect(ln1[i], &QToolButton::clicked, this, [this, i] { choose(i); });
        // Six flags per row: language 8 goes to row 1, column 2, and the eleven flags fill one row
        // of six and one of five.
        grid->addWidget(ln1[i], i / 6, i % 6);
    }

    auto* v = new QVBoxLayout(this);
    v->addWidget(Label1);
    v->addLayout(big);
    v->addLayout(grid);
}

void Prem::choose(int language)
{
    // The language is set and stored before unload, so it is in place by the time the loop in
    // showModal ends.
    set_langue(language);
    set_param(QStringLiteral("init"), QStringLiteral("des_trad"), language);
    unload();
}

void Prem::showModal(QWidget* parent)
{
    // QPointer becomes null if the window is destroyed during show. The loop is then skipped, so
    // it never waits on a window already gone.
    QPointer<Prem> w = new Prem(parent);
    w->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    w->show();
    if (w)
        loop.exec();
}

}  // namespace shell
