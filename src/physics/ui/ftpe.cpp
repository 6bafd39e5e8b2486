/*
 * Builds the periodic table window: a framed cell per element placed on a grid, a panel of three
 * synchronised lists showing the selected element's properties, and a hideable molar-mass
 * calculator with a formula history kept in tpef.txt. A left press on a cell's label calls rempl,
 * which fills the lists and, while the calculator is shown, appends the symbol to the formula;
 * dragging carries the symbol as text. refreshCells recolours cells by state and sets their
 * tooltips, and rempl reads the element's name back from a tooltip, so refreshCells must run
 * first. The history is loaded in the constructor, grown by computeMass and written out on clear
 * and on unload.
 */
#include "physics/ui/ftpe.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include "calculator/ui/reference_tables.h"
#include "platform/numtext.h"
#include "platform/text_util.h"
#include "platform/textfile.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"
#include "shell/ui/app_state.h"

namespace physics {

namespace {

// Read at construction and rewritten by clearHistory and onUnload, located through app_file.
const QString kHistoryFile = QStringLiteral("tpef.txt");
// Shared by the width measurement and the mass labels, so the measured width matches what is
// drawn.
constexpr double kMassPointSize = 6.5;

QLabel* label(QWidget* parent, const QString& name, const QString& text, int index = -1)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    if (index >= 0)
        l->setProperty("index", index);
    return l;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

void setBack(QWidget* w, platform::VbColour c)
{
    // autoFillBackground must be on, or the palette's Window colour would not be painted.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, platform::toQColor(c));
    w->setPalette(p);
}

}  // namespace

// Cells and legend both take their colour from here, so they always agree; any state other than
// the three listed gets the default colour.
platform::VbColour ftpe::stateColour(int state)
{
    switch (state) {
    case calculator::kSolid:
        return platform::vbRgb(128, 255, 255);
    case calculator::kLiquid:
        return platform::vbRgb(255, 224, 192);
    case calculator::kGas:
        return platform::vbRgb(192, 255, 192);
    default:
        return platform::vbRgb(192, 255, 255);
    }
}

ftpe::ftpe(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("ftpe"), QStringLiteral("Tableau Périodique des Éléments"), shell::FormFlag::None,
                        parent)
{
    // Cells as wide as the widest mass at its small size.
    QFont massFont = font();
    massFont.setPointSizeF(kMassPointSize);
    massFont.setLetterSpacing(QFont::PercentageSpacing, 92);
    const QFontMetrics massMetrics(massFont);
    const char sep = platform::decimalSeparator();
    // Cells start at 41 pixels and widen to the widest formatted mass plus 6, measured with the
    // same size and letter spacing the mass labels use.
    int cellW = 41;
    for (int e = 0; e < kCellCount; ++e)
        if (hasCell(e))
            cellW = std::max(cellW, massMetrics.horizontalAdvance(qs(platform::formatNumber(cellMass(e), sep))) + 6);
    const int cellH = 53, pitchX = cellW + 3, pitchY = 56, left = 4, top = 16;
    // Rows 1–7 follow at 56 pixels; rows 8 and 9 come after a 20-pixel gap at a 62-pixel pitch:
    // row 1 at 16, row 7 at 352, row 8 at 16 + 392 + 20 = 428, row 9 at 490.
    const auto cellTop = [&](int row) { return row <= 7 ? top + (row - 1) * pitchY : top + 7 * pitchY + 20 + (row - 8) * (pitchY + 6); };
    const auto cellLeft = [&](int column) { return left + (column - 1) * pitchX; };

    for (int e = 0; e < kCellCount; ++e)
        if (hasCell(e)) {
            // buildCell sizes the labels provisionally; refreshCells at the end of the constructor
            // fits them to the cell width chosen here.
            buildCell(e);
            const GridPlace place = cellPlace(e);
            fe[static_cast<std::size_t>(e)]->setGeometry(cellLeft(place.column), cellTop(place.row), cellW, cellH);
            lm[static_cast<std::size_t>(e)]->setText(qs(platform::formatNumber(cellMass(e), sep)));
        }
    const char* const placeholders[] = {"57-71 La-Lu", "89-103 Ac-Lr"};
    // Column 3 of rows 6 and 7 holds a box naming the series placed in rows 8 and 9.
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QFrame(this);
        frame->setObjectName(i == 0 ? QStringLiteral("Frame1") : QStringLiteral("Frame2"));
        frame->setFrameShape(QFrame::Box);
        frame->setGeometry(cellLeft(3), cellTop(6 + i), cellW, cellH);
        auto* l = label(frame, QStringLiteral("Label1"), QString::fromUtf8(placeholders[i]), i);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(1, 1, cellW - 2, cellH - 2);
    }
    const char* const rowNames[] = {"Lanthanides", "Actinides"};
    for (int i = 0; i < 2; ++i)
        label(this, QStringLiteral("Label1"), QString::fromUtf8(rowNames[i]), 2 + i)
            ->setGeometry(cellLeft(1), cellTop(8 + i), 3 * pitchX - 6, cellH);

    const char* const states[] = {"Solide", "Liquide", "Gazeux", "Artificiel"};
    for (int i = 0; i < 4; ++i) {
        auto* l = label(this, QStringLiteral("lg"), QString::fromUtf8(states[i]), i);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        // Legend boxes start at column 4, each two cells wide less 6, with their top at 20 rather
        // than the grid's 16.
        l->setGeometry(cellLeft(4) + i * (2 * pitchX), top + 4, 2 * pitchX - 6, 22);
        lg[static_cast<std::size_t>(i)] = l;
    }
    nce = label(this, QStringLiteral("nce"), QString());
    QFont big = font();
    big.setPointSize(16);
    big.setBold(true);
    nce->setFont(big);
    // Large bold line where rempl writes the selected element's name.
    nce->setGeometry(cellLeft(4), top + pitchY, 8 * pitchX, 40);

    // Properties of the element: three lists kept on the same rows.
    auto* Frame3 = new QFrame(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    vel = new QListWidget(Frame3);
    vev = new QListWidget(Frame3);
    veu = new QListWidget(Frame3);
    vel->setObjectName(QStringLiteral("vel"));
    vev->setObjectName(QStringLiteral("vev"));
    veu->setObjectName(QStringLiteral("veu"));
    // The values as wide as the widest of them, an element's name in the language shown
    // ("Rutherfordium") included.
    calculator::charge_elements();
    // The value column is the widest value or name from widestValue, plus both frame edges, plus
    // the focus margin and one on each side, plus 2, and never under 84 pixels.
    const int valuesW = std::max(84, widestValue(vev) + 2 * vev->frameWidth() +
                                         2 * (vev->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vev) + 1) + 2);
    // The panel starts 10 pixels past where a 19th column would begin; its width is the 262 name
    // column, the value column and the 130 remark column.
    const int panelX = cellLeft(19) + 10, panelW = 392 + valuesW;
    Frame3->setGeometry(panelX, top, panelW, 250);
    vel->setGeometry(0, 0, 262, 250);
    vev->setGeometry(262, 0, valuesW, 250);
    veu->setGeometry(262 + valuesW, 0, 130, 250);  // room for "(liquid, 20.28 K)" beside the scroll bar
    for (QListWidget* l : {vel, vev, veu}) {
        // Any list's row or scroll change is copied to the other two by syncLists.
        connect(l, &QListWidget::currentRowChanged, this, [this, l] { syncLists(l); });
        connect(l->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, l] { syncLists(l); });
    }
    // Only the last list shows its scroll bar; the others follow it.
    vel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vev->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Command2 = new QPushButton(QStringLiteral("Calcul de Masse Molaire"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(panelX, top + 256, 240, 28);

    Frame4 = new QFrame(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setFrameShape(QFrame::StyledPanel);
    Frame4->setGeometry(panelX, top + 290, panelW, 240);
    label(Frame4, QStringLiteral("Label1"), QStringLiteral("Formule"), 4)->setGeometry(8, 8, 90, 24);
    f = new QComboBox(Frame4);
    f->setObjectName(QStringLiteral("f"));
    f->setEditable(true);
    f->setProperty("tag", QStringLiteral("non"));  // formulas
    // Editable, but NoInsert keeps Enter from adding typed text to the list; entries come only
    // through addHistoryItem.
    f->setInsertPolicy(QComboBox::NoInsert);
    f->setGeometry(90, 8, 260, 26);
    const auto toolButton = [this](const QString& name, QStyle::StandardPixmap icon, const QString& tip, int x) {
        auto* b = new QToolButton(Frame4);
        b->setObjectName(name);
        b->setIcon(style()->standardIcon(icon));
        platform::explainPicture(b, tip);
        b->setGeometry(x, 6, 30, 30);
        return b;
    };
    Command3 = toolButton(QStringLiteral("Command3"), QStyle::SP_DialogApplyButton, QStringLiteral("Calculer"), 356);
    Command4 = toolButton(QStringLiteral("Command4"), QStyle::SP_TrashIcon, QStringLiteral("Effacer l'historique"), 390);
    Command1 = toolButton(QStringLiteral("Command1"), QStyle::SP_DialogCloseButton, QStringLiteral("Fermer"), 424);
    label(Frame4, QStringLiteral("Label1"), QStringLiteral("Résultat"), 5)->setGeometry(8, 42, 80, 24);
    r = new QPlainTextEdit(Frame4);
    r->setObjectName(QStringLiteral("r"));
    r->setGeometry(90, 42, 362, 140);
    // Tab stops nine digits wide in the result box's font.
    r->setTabStopDistance(QFontMetrics(r->font()).horizontalAdvance(QStringLiteral("000000000")));
    // A formula counts as valid exactly when molarMass parses it after trimming spaces, the same
    // test computeMass applies.
    platform::declareText(f, platform::InputKind::Formula, [](const QString& text) {
        return molarMass(platform::trimSpaces(text.toStdString())).has_value();
    })->samples(QStringLiteral("H2O"), QStringLiteral("(BeO)3.Al2O3.6(SiO2)"));
    platform::computedBy(Command3, {f});
    platform::declareAnswerBoxes({r});
    examples = label(Frame4, QStringLiteral("Label1"),
                     QStringLiteral("Exemples : (BeO)3.Al2O3.6(SiO2)       (BaH2O)2Mn5O10"), 6);
    examples->setGeometry(8, 188, 444, 44);
    examples->setWordWrap(true);
    // The event filter lets a right click on the examples fill the formula; the whole calculator
    // stays hidden until Command2 is pressed.
    examples->installEventFilter(this);
    Frame4->hide();

    off = new QPushButton(QStringLiteral("OFF"), this);
    off->setObjectName(QStringLiteral("off"));
    // Period 7 fills its row: the button stands in the gap of period 3, clear of aluminium.
    off->setGeometry(cellLeft(11), cellTop(3) + 12, pitchX + cellW, 28);
    // Width reaches the panel's right edge plus 8; height is the lower-reaching of the actinide
    // row's bottom (490 + 53 = 543 with 53-pixel cells) and the calculator's bottom at top + 530 =
    // 546, plus 10.
    setFixedSize(panelX + panelW + 8, std::max(cellTop(9) + cellH, top + 530) + 10);

    connect(Command2, &QPushButton::clicked, Frame4, &QWidget::show);
    platform::declarationOf(f)->shownBy(Command2);
    connect(Command1, &QToolButton::clicked, Frame4, &QWidget::hide);
    connect(Command3, &QToolButton::clicked, this, &ftpe::computeMass);
    connect(Command4, &QToolButton::clicked, this, &ftpe::clearHistory);
    connect(off, &QPushButton::clicked, this, &ftpe::unload);

    // The history: lines of tpef.txt in the program folder.
    if (const auto lines = platform::readTextLines(shell::app_file(kHistoryFile))) {
        // A missing or unreadable file leaves history and combo empty; otherwise every line,
        // duplicates included, goes into the combo in file order.
        m_history = FormulaHistory(*lines);
        for (const std::string& line : *lines)
            addHistoryItem(qs(line));
    }
    // Colours, tooltips and label widths are set only now, once every cell exists.
    refreshCells();
}

void ftpe::buildCell(int e)
{
    // Creates cell e's frame and its three labels: atomic number e + 1, symbol and mass. The frame
    // accepts drops and every part has this window's event filter, so presses on a label and drops
    // on the frame reach eventFilter, and the index property tells it which element.
    const auto i = static_cast<std::size_t>(e);
    auto* cell = new QFrame(this);
    cell->setObjectName(QStringLiteral("fe"));
    cell->setProperty("index", e);
    cell->setFrameShape(QFrame::Box);
    cell->setAcceptDrops(true);
    cell->installEventFilter(this);
    fe[i] = cell;
    le[i] = label(cell, QStringLiteral("le"), QString::number(e + 1), e);
    ne[i] = label(cell, QStringLiteral("ne"), QString::fromUtf8(cellSymbol(e)), e);
    ne[i]->setProperty("tag", QStringLiteral("non"));  // chemical symbols
    lm[i] = label(cell, QStringLiteral("lm"), QString(), e);
    QFont symbolFont = ne[i]->font();
    symbolFont.setBold(true);
    symbolFont.setPointSize(symbolFont.pointSize() + 3);
    ne[i]->setFont(symbolFont);
    QFont small = lm[i]->font();
    small.setPointSizeF(kMassPointSize);
    small.setLetterSpacing(QFont::PercentageSpacing, 92);
    lm[i]->setFont(small);
    le[i]->setFont(small);
    // Symbol and mass labels start 200 wide; refreshCells sets them to the cell width less 2.
    le[i]->setGeometry(3, 1, 40, 14);
    ne[i]->setGeometry(1, 14, 200, 22);
    ne[i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lm[i]->setGeometry(1, 36, 200, 14);
    lm[i]->setAlignment(Qt::AlignHCenter);
    for (QLabel* l : {le[i], ne[i], lm[i]}) {
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }
}

int ftpe::widestValue(const QListWidget* list)
{
    // Widest text, in the list's font, among the present elements' names and their property values
    // 1 to kPropertyCount, which are the strings rempl can put in the value column.
    const calculator::ElementTables& t = calculator::element_tables();
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (int e = 0; e < kCellCount; ++e) {
        if (!hasCell(e))
            continue;
        const auto i = static_cast<std::size_t>(e);
        widest = std::max(widest, metrics.horizontalAdvance(qs(t.elem_noms[i])));
        for (int p = 1; p <= calculator::kPropertyCount; ++p)
            widest = std::max(widest, metrics.horizontalAdvance(qs(t.prop_valeurs[static_cast<std::size_t>(p)][i])));
    }
    return widest;
}

void ftpe::refreshCells()
{
    calculator::ElementTables& t = calculator::element_tables();
    // States are reclassified in the shared tables first, so the background colours below follow
    // the current states.
    reclassifyStates(t);
    for (int e = 0; e < kCellCount; ++e) {
        if (!hasCell(e))
            continue;
        const auto i = static_cast<std::size_t>(e);
        const int w = fe[i]->width();
        ne[i]->setGeometry(1, 14, w - 2, 22);
        lm[i]->setGeometry(1, 36, w - 2, 14);
        // In the window's language, which the shared arrays follow no longer after a switch.
        const QString name = shell::traduit(this, qs(calculator::element_name_fr(e)));
        for (QWidget* c : {static_cast<QWidget*>(fe[i]), static_cast<QWidget*>(le[i]), static_cast<QWidget*>(ne[i]),
                           static_cast<QWidget*>(lm[i])})
            c->setToolTip(name);
        setBack(fe[i], stateColour(t.elem_etat[i]));
    }
    // The legend is repainted from the same colours as the cells.
    for (int s = 0; s < 4; ++s)
        setBack(lg[static_cast<std::size_t>(s)], stateColour(s));
}

void ftpe::onActivated()
{
    // refreshCells runs before rempl(0) because rempl takes the name from the number label's
    // tooltip, which refreshCells sets.
    refreshCells();
    rempl(0);
}

void ftpe::rempl(int e)
{
    // An index without a cell does nothing. Row 0 of the lists is the name and rows 1 to
    // kPropertyCount the properties, so all three lists have equal lengths and syncLists can match
    // rows.
    if (!hasCell(e))
        return;
    const auto i = static_cast<std::size_t>(e);
    const calculator::ElementTables& t = calculator::element_tables();
    const QString name = le[i]->toolTip();
    {
        // m_syncing stays set while the lists are rebuilt, because clearing and adding items
        // change current rows and would otherwise make syncLists copy half-built state between
        // them.
        m_syncing = true;
        vel->clear();
        vev->clear();
        veu->clear();
        vel->addItem(shell::traduit(this, QStringLiteral("Nom")));
        vev->addItem(name);
        veu->addItem(QString());
        for (int p = 1; p <= calculator::kPropertyCount; ++p) {
            const auto pi = static_cast<std::size_t>(p);
            vel->addItem(shell::traduit(this, qs(calculator::property_name_fr(p))));
            vev->addItem(qs(t.prop_valeurs[pi][i]));
            veu->addItem(qs(t.prop_remarques[pi][i]));
        }
        m_syncing = false;
    }
    nce->setText(name);
    // With the calculator open a press also types: "H2" followed by a press on oxygen gives "H2O".
    if (Frame4->isVisible())
        f->setEditText(f->currentText() + ne[i]->text());
}

void ftpe::syncLists(QListWidget* from)
{
    // Setting another list's row or scroll fires that list's own signals, which call back here and
    // return at once while m_syncing is set.
    if (m_syncing)
        return;
    m_syncing = true;
    for (QListWidget* other : {vel, vev, veu}) {
        if (other == from)
            continue;
        other->setCurrentRow(from->currentRow());
        other->verticalScrollBar()->setValue(from->verticalScrollBar()->value());
    }
    m_syncing = false;
}

void ftpe::computeMass()
{
    const std::string formula = platform::trimSpaces(f->currentText().toStdString());
    // Spaces are trimmed first, so a formula of only spaces counts as empty.
    if (formula.empty()) {
        r->clear();  // nothing typed: nothing to weigh, and no error either
        return;
    }
    if (const auto m = molarMass(formula)) {
        const std::string total = shell::traduit(this, QStringLiteral("Total")).toStdString();
        // The result text's CRLF line breaks become plain newlines for the text box.
        r->setPlainText(qs(molarMassText(*m, platform::decimalSeparator(), total)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else {
        r->clear();
        platform::messageBox(this, shell::traduit(QStringLiteral("Erreur")));
    }
    // The formula reaches the history whether or not it parsed, but enters the combo only when
    // m_history.add reports true.
    if (m_history.add(formula))
        addHistoryItem(qs(formula));
}

// Adding an item to an empty combo makes it current and replaces the edited text; resetting the
// index to -1 and restoring the saved text undoes that.
void ftpe::addHistoryItem(const QString& formula)
{
    // Adding to the list leaves the formula being edited as it is.
    const QString text = f->currentText();
    f->addItem(formula);
    f->setCurrentIndex(-1);
    f->setEditText(text);
}

void ftpe::clearHistory()
{
    // The file is emptied first; a failed write is reported, yet memory and combo are cleared
    // anyway, keeping the text being edited.
    if (!platform::writeTextLines(shell::app_file(kHistoryFile), {}))
        shell::report_unwritable(shell::app_file(kHistoryFile));
    m_history.clear();
    const QString text = f->currentText();
    f->clear();
    f->setEditText(text);
}

void ftpe::onUnload()
{
    // The in-memory history is written back; a failure is reported, not retried.
    if (!platform::writeTextLines(shell::app_file(kHistoryFile), m_history.fileLines()))
        shell::report_unwritable(shell::app_file(kHistoryFile));
}

bool ftpe::eventFilter(QObject* watched, QEvent* event)
{
    // Read before branching; an object without an index property gives 0.
    const int e = watched->property("index").toInt();
    if (watched == examples) {
        // A right click writes an example into the formula.
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            f->setEditText(QStringLiteral("(BaH2O)2Mn5O10"));
        // Returns false so the label still handles the press itself.
        return false;
    }
    if (qobject_cast<QFrame*>(watched) && watched->objectName() == QLatin1String("fe")) {
        // A symbol dragged from a cell and dropped on another selects that one.
        if (event->type() == QEvent::DragEnter) {
            // Accepting on DragEnter is what lets the frame receive the drop; the drop then
            // selects the target cell's element, not the source's.
            static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            rempl(e);
            return true;
        }
        // Other events on a cell frame, presses on its border included, go on unhandled.
        return false;
    }
    // Here watched is one of a cell's labels: a left press selects the element and stores the
    // press point, in the label's coordinates, for the drag test below.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        rempl(e);
        m_dragStart = static_cast<QMouseEvent*>(event)->position().toPoint();
        return true;
    }
    // A drag starts once the mouse, left button held, has moved at least the platform's drag
    // distance in Manhattan length from the press; exec blocks until the drop or cancel ends it.
    if (event->type() == QEvent::MouseMove && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) &&
        (static_cast<QMouseEvent*>(event)->position().toPoint() - m_dragStart).manhattanLength() >=
            QApplication::startDragDistance()) {
        // Dragging a cell carries its symbol (into the formula, or onto another cell).
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData();
        mime->setText(QString::fromUtf8(cellSymbol(e)));
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
        return true;
    }
    // Anything else goes to the base window's filter.
    return shell::ToolWindow::eventFilter(watched, event);
}

}  // namespace physics
