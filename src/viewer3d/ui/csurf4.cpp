/*
 * Builds the window that draws a surface from two functions chosen by name in two editable lists,
 * over a square range set by a range box and drawn at the scale bar's value. Typing in or choosing
 * from either list only marks the view stale, and Command1 draws. The evaluator turns each list's
 * text into its position in the shared list of names and hands both positions and the range to
 * composed_surface. A refused range box or an unknown name yields an empty evaluator, so nothing
 * is drawn.
 */
#include "viewer3d/ui/csurf4.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "viewer3d/composed_functions.h"

namespace viewer3d {

using platform::setGeometryTwips;

csurf4::csurf4(QWidget* parent)
    : vue_3d(QStringLiteral("csurf4"), QString::fromUtf8("Composé de fonctions"),
             FrameLook{{0.1f, 0.2f, 0.2f}, 1000, true}, parent)
{
    // Both lists are filled from the same catalogue in the same order, so a position in either
    // list names the same function.
    for (int k = 0; k < 2; ++k) {
        auto* cb = new QComboBox(Picture1);
        cb->setObjectName(QStringLiteral("ex"));
        cb->setProperty("index", k);
        cb->setEditable(true);
        // With NoInsert, typed text never becomes a new entry, so each position findText returns
        // stays a position in the catalogue.
        cb->setInsertPolicy(QComboBox::NoInsert);
        cb->setMaxVisibleItems(30);
        for (std::string_view name : composed_function_names())
            cb->addItem(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
        cb->setCurrentIndex(-1);
        // A name of the list, or nothing (the function 0, as the window opens).
        platform::declareText(cb, platform::InputKind::Text, [cb](const QString& text) {
            return text.isEmpty() || cb->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
        })->computedBy(Command1)->samples(cb->itemText(0), cb->itemText(k == 0 ? 3 : 5));
        // Both signals are needed: activated covers a pick from the drop-down, and editTextChanged
        // covers typing.
        connect(cb, &QComboBox::activated, this, [this] { markStale(); });
        connect(cb, &QComboBox::editTextChanged, this, [this] { markStale(); });
        ex[static_cast<std::size_t>(k)] = cb;
        QLabel* l = makeLabel(QString::fromLatin1(k == 0 ? "x = " : "y = "), "Label1", k);
        setGeometryTwips(l, 60, k == 0 ? 90 : 450, 435, 315);
        setGeometryTwips(cb, 500, k == 0 ? 90 : 450, 3300, 315);
    }
    makeRange(0.5);
    makeScale();
    QLabel* range = makeLabel(QStringLiteral("+/-"), "Label1", 7);
    QLabel* scale = makeLabel(QStringLiteral("Échelle"), "Label1", 12);
    setGeometryTwips(range, 4000, 90, 375, 315);
    setGeometryTwips(tx, 4400, 90, 615, 315);
    setGeometryTwips(rangeSpinner, 4400, 465, 615, 315);
    setGeometryTwips(Command1, 5300, 270, 555, 300);
    setGeometryTwips(scale, 6200, 60, 1000, 225);
    setGeometryTwips(scl, 6200, 330, 1800, 225);
    placeTurnControls(8400);

    setPanel(1125, 0);
    Picture1->setMinimumWidth(platform::twipsToPixels(10300));
    resize(960, 720);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The match is exact and case-sensitive, so a name typed with a wrong case or an extra space gives
// -1.
int csurf4::function_of(int list) const
{
    const QComboBox* cb = ex[static_cast<std::size_t>(list)];
    return cb->findText(cb->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// The range box (the evaluator draws nothing while it is refused).
double csurf4::rangeValue() const { return platform::readInput(tx).value_or(0.0); }

// The same bound serves both axes. For example, a box reading 0.5 gives -0.5..0.5 by -0.5..0.5,
// and a refused box gives 0..0.
GridRanges csurf4::ranges()
{
    const double t = rangeValue();
    return {-t, t, -t, t};
}

GridEvaluator csurf4::evaluator()
{
    // A refused range or function draws no surface, rather than one over 0..0.
    if (!platform::readInput(tx) || !platform::readTextInput(ex[0]) || !platform::readTextInput(ex[1]))
        return {};
    return composed_surface(function_of(0), function_of(1), rangeValue());
}

}  // namespace viewer3d
