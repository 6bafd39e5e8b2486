#include "plotting/ui/matrices.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "platform/numtext.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/step_runner.h"
#include "platform/ui/write_input.h"
#include "plotting/cofactor_matrix.h"
#include "shell/ui/forms.h"

namespace plotting {

namespace {

constexpr int kCellPitchX = 600, kCellPitchY = 360, kCellWidth = 615, kCellHeight = 345;
constexpr int kBarSteps = 1000;  // the bar's own scale; progress is kept in steps

struct Place {
    int x, y;
};
// First cells and header rows of A, 1/A, B and AxB (index order of the "D" buttons).
constexpr Place kFirstCell[4] = {{60, 600}, {7560, 600}, {60, 5730}, {7560, 5730}};
constexpr int kHeaderY[4] = {90, 90, 5220, 5220};

QLineEdit* matrixBox(const char* name, QWidget* parent, int width = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

// As wide as its caption: the style's usual minimum would push the determinant box of the
// header row under the next matrix.
QPushButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setFixedWidth(std::max(26, b->fontMetrics().horizontalAdvance(caption) + 18));
    return b;
}

// A size the user set, 1 to 12; 0 when its box is refused.
int sizeOf(const QLineEdit* e)
{
    const auto v = platform::readInput(e);
    return v ? static_cast<int>(*v) : 0;
}

// A cell: one of A or B through its declaration (an empty cell counts 0), one of 1/A or AxB
// read back as the program wrote it (or the user overwrote it); empty when it is not a number.
std::optional<double> cellValue(const QLineEdit* e)
{
    if (platform::declarationOf(e))
        return platform::readInput(e);
    return platform::readNumberOr(e->text().toStdString(), 0.0);
}

// The n x n matrix of a grid's cells; empty when a cell is not a number.
std::optional<plotting::SquareMatrix> squareOf(const matrices::Grid& g, int n)
{
    plotting::SquareMatrix m(n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const auto v = cellValue(g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            if (!v)
                return std::nullopt;
            m(r, c) = *v;
        }
    return m;
}

// Narrow boxes show the start of their text, as a number is read.
void put(QLineEdit* e, const QString& text)
{
    e->setText(text);
    e->setCursorPosition(0);
}

void putNumber(QLineEdit* e, double x)
{
    if (std::isfinite(x))
        put(e, platform::fmt(x));
    else
        e->clear();
}

}  // namespace

matrices::matrices(QWidget* parent)
    : ToolWindow(QStringLiteral("matrices"), QStringLiteral("Matrices"), shell::FormFlag::None, parent),
      m_random(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()))
{
    const char* const gridNames[4] = {"a", "v", "b", "p"};
    Grid* grids[4] = {&a, &v, &b, &p};
    for (int g = 0; g < 4; ++g) {
        for (int r = 0; r < kCells; ++r)
            for (int c = 0; c < kCells; ++c) {
                auto* e = matrixBox(gridNames[g], this);
                e->setProperty("index", 100 * (r + 1) + c + 1);
                platform::setGeometryTwips(e, kFirstCell[g].x + kCellPitchX * c, kFirstCell[g].y + kCellPitchY * r,
                                           kCellWidth, kCellHeight);
                (*grids[g])[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = e;
                if (g == 0 || g == 2)
                    e->installEventFilter(this);
            }
    }

    const char* const titles[4] = {"Matrice A", "Matrice 1/A", "Matrice B", "Matrice AxB"};
    QLineEdit** sizes[4][2] = {{&la, &ca}, {&lv, &cv}, {&lb, &cb}, {&lp, &cp}};
    const char* const sizeNames[4][2] = {{"la", "ca"}, {"lv", "cv"}, {"lb", "cb"}, {"lp", "cp"}};
    QLineEdit** dets[4] = {&da, &dv, &db, &dp};
    const char* const detNames[4] = {"da", "dv", "db", "dp"};
    Command4 = button("Command4", QStringLiteral("Rnd"), this);
    Command6 = button("Command6", QStringLiteral("Rnd"), this);
    Command3 = button("Command3", QStringLiteral("1/A"), this);
    Command1 = button("Command1", QStringLiteral("Ok"), this);
    Command2 = button("Command2", QStringLiteral("Ok"), this);
    // Each caption stands a blank inside its button in every language.
    for (QPushButton* b : {Command4, Command6, Command3, Command1, Command2})
        b->setMinimumWidth(shell::caption_width(b, b->text()));
    for (int g = 0; g < 4; ++g) {
        auto* header = new QWidget(this);
        platform::setGeometryTwips(header, kFirstCell[g].x - 60, kHeaderY[g], 7200 + 60, 480);
        auto* row = new QHBoxLayout(header);
        // Tight enough that the French captions leave the determinant matrixBox inside the window.
        row->setContentsMargins(2, 0, 2, 0);
        row->setSpacing(3);
        auto* title = new QLabel(QString::fromUtf8(titles[g]), header);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        // A blank's room before the first caption when the row is full.
        title->setContentsMargins(0, 0, title->fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 1, 0);
        row->addWidget(title);
        row->addStretch(1);
        row->addWidget(new QLabel(QStringLiteral("Lignes"), header));
        *sizes[g][0] = matrixBox(sizeNames[g][0], header, 34);
        row->addWidget(*sizes[g][0]);
        row->addWidget(new QLabel(QStringLiteral("Colonnes"), header));
        *sizes[g][1] = matrixBox(sizeNames[g][1], header, 34);
        row->addWidget(*sizes[g][1]);
        if (g == 0)
            row->addWidget(Command4);
        if (g == 1)
            row->addWidget(Command1);
        if (g == 2) {
            row->addWidget(Command6);
            row->addWidget(Command3);
        }
        if (g == 3)
            row->addWidget(Command2);
        Command5[static_cast<std::size_t>(g)] = button("Command5", QStringLiteral("D"), header);
        Command5[static_cast<std::size_t>(g)]->setProperty("index", g);
        Command5[static_cast<std::size_t>(g)]->setFixedWidth(26);
        row->addWidget(Command5[static_cast<std::size_t>(g)]);
        // The determinant's box gives up some width when the translated captions need it.
        *dets[g] = matrixBox(detNames[g], header);
        (*dets[g])->setMinimumWidth(80);
        (*dets[g])->setMaximumWidth(110);
        row->addWidget(*dets[g]);
    }
    for (QLineEdit* e : {la, ca, cb}) {
        e->setText(QStringLiteral("12"));
        e->installEventFilter(this);
    }
    // Until cells are restored from an earlier opening, A and B hold 2 on the diagonal and 1
    // elsewhere: a matrix every cell of which counts in the determinant.
    for (Grid* g : {&a, &b})
        for (int r = 0; r < kCells; ++r)
            for (int c = 0; c < kCells; ++c)
                (*g)[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->setText(r == c ? QStringLiteral("2") : QStringLiteral("1"));
    for (QLineEdit* e : {lv, cv, lb, lp, cp}) {
        e->setText(QStringLiteral("12"));
        e->setReadOnly(true);  // these follow la, ca and cb
    }

    // The cells of A and B (an empty cell is 0) and the sizes the user sets; the cells of 1/A
    // and AxB and the determinants are answers.
    const auto cell = platform::InputRule::real().emptyMeans(0);
    for (int r = 0; r < kCells; ++r)
        for (int c = 0; c < kCells; ++c) {
            const auto i = static_cast<std::size_t>(r), j = static_cast<std::size_t>(c);
            // A cell past the opening size shows with a larger one, which its test sets.
            platform::declareInput(a[i][j], cell)
                ->computedBy(Command5[0])
                ->coveredBy("MatricesWindow.CellsOfTheLargestSizesTakeAndRefuseAsDeclared");
            platform::declareInput(b[i][j], cell)
                ->computedBy(Command5[2])
                ->coveredBy("MatricesWindow.CellsOfTheLargestSizesTakeAndRefuseAsDeclared");
            platform::declareAnswerBoxes({v[i][j], p[i][j]});
            // The random draws fill their matrix; B takes 1/A.
            platform::declareSets(Command4, {a[i][j]});
            platform::declareSets(Command6, {b[i][j]});
            platform::declareSets(Command3, {b[i][j]});
        }
    const auto size = platform::InputRule::whole(platform::Domain::wholeRange(1, kCells));
    platform::declareInput(la, size)->computedBy(Command5[0]);
    platform::declareInput(ca, size)->computedBy(Command5[0]);
    platform::declareInput(cb, size)->computedBy(Command2);
    // B takes the shape of 1/A with its cells.
    platform::declareSets(Command6, {cb});
    platform::declareSets(Command3, {cb});
    platform::declareAnswerBoxes({da, dv, db, dp});

    pb = new QProgressBar(this);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setTextVisible(false);
    pb->setRange(0, kBarSteps);
    platform::setGeometryTwips(pb, 3780, 4980, 7275, 165);
    pb->hide();

    // Every computation is long work of the button that starts it: pressed again, or another
    // button pressed, it starts over from the grids as they stand; Escape and closing stop it.
    runner = new platform::StepRunner(this);
    runner->startedBy({Command5[0], Command5[1], Command5[2], Command5[3], Command1, Command2, Command4, Command6});
    connect(runner, &platform::StepRunner::finished, this, [this](bool completed) {
        endProgress();
        auto then = std::move(m_then);
        m_then = nullptr;
        const QList<QLineEdit*> partial = std::move(m_partial);
        m_partial.clear();
        if (!completed) {
            // A stopped run leaves none of its answers: they would be those of half a computation.
            for (QLineEdit* e : partial)
                e->clear();
            return;
        }
        if (then)
            then();
    });

    connect(la, &QLineEdit::textChanged, this, [this] { sizeChanged(la); });
    connect(ca, &QLineEdit::textChanged, this, [this] { sizeChanged(ca); });
    connect(cb, &QLineEdit::textChanged, this, [this] { sizeChanged(cb); });
    connect(Command1, &QPushButton::clicked, this, &matrices::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &matrices::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &matrices::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &matrices::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &matrices::Command6_Click);
    for (int i = 0; i < 4; ++i)
        connect(Command5[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });

    setFixedSize(platform::twipsToPixels(14820), platform::twipsToPixels(10110));

    // Load: the boxes are restored now, then every opening starts with 8 x 8 grids.
    shell::prepare_form(this);
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->setCursorPosition(0);
    for (QLineEdit* e : {la, ca, cb}) {
        platform::writeInput(e, QStringLiteral("8"));
        sizeChanged(e);
    }
}

bool matrices::busy() const { return runner->busy(); }

bool matrices::eventFilter(QObject* watched, QEvent* event)
{
    // Focus selects the whole text, after the click that gave it has placed the cursor.
    if (event->type() == QEvent::FocusIn)
        if (auto* e = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, e, [e] { e->selectAll(); });
    return ToolWindow::eventFilter(watched, event);
}

void matrices::sizeChanged(QLineEdit* e)
{
    // The sizes that follow show the size set, or nothing when it is not a whole number from 1
    // to 12 (the grids it shapes are then hidden).
    // AxB has no shape while A's row count is refused: neither of its sizes shows.
    const auto shown = [](int n) { return n > 0 ? QString::number(n) : QString(); };
    const int rowsA = sizeOf(la);
    if (e == la) {
        cv->setText(shown(rowsA));
        lp->setText(shown(rowsA));
    } else if (e == ca) {
        lb->setText(shown(sizeOf(ca)));
        lv->setText(shown(sizeOf(ca)));
    }
    if (e == la || e == cb)
        cp->setText(rowsA > 0 ? shown(sizeOf(cb)) : QString());
    aff_mat();
}

matrices::Grid& matrices::grid(int index)
{
    switch (index) {
    case 1:
        return v;
    case 2:
        return b;
    case 3:
        return p;
    default:
        return a;
    }
}

int matrices::rowsOf(int index) const
{
    const std::array<QLineEdit*, 4> boxes = {la, ca, ca, la};  // A, 1/A, B, AxB
    return sizeOf(boxes[static_cast<std::size_t>(index)]);
}

int matrices::columnsOf(int index) const
{
    const std::array<QLineEdit*, 4> boxes = {ca, la, cb, cb};
    return sizeOf(boxes[static_cast<std::size_t>(index)]);
}

QLineEdit* matrices::detBox(int index) const
{
    const std::array<QLineEdit*, 4> boxes = {da, dv, db, dp};
    return boxes[static_cast<std::size_t>(index)];
}

void matrices::aff_mat()
{
    for (int g = 0; g < 4; ++g) {
        const int rows = rowsOf(g), columns = columnsOf(g);
        for (int r = 0; r < kCells; ++r)
            for (int c = 0; c < kCells; ++c)
                grid(g)[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->setVisible(r < rows && c < columns);
    }
}

void matrices::showProgress(double maximum)
{
    m_pbMax = maximum;
    m_pbValue = 0;
    pb->setValue(0);
    pb->show();
}

void matrices::setProgress(double value)
{
    m_pbValue = std::min(value, m_pbMax);  // increments past the maximum are refused
    pb->setValue(m_pbMax > 0 ? static_cast<int>(kBarSteps * m_pbValue / m_pbMax) : kBarSteps);
}

void matrices::endProgress() { pb->hide(); }

void matrices::determinant(int index, std::function<void()> then)
{
    const int n = rowsOf(index);
    const auto read = n > 0 && n == columnsOf(index) ? squareOf(grid(index), n) : std::nullopt;
    if (!read) {
        detBox(index)->clear();  // not square, or a cell that is not a number: no determinant
        return;
    }
    const SquareMatrix m = *read;
    showProgress(fact1(n));
    runner->restart([this, m, index] {
        const double det = plotting::determinant(m);
        setProgress(expansionCalls(m.size()));
        putNumber(detBox(index), det);
        return false;
    });
    m_then = std::move(then);
    m_partial = {detBox(index)};
}

void matrices::Command5_Click(int index)
{
    runner->stop();
    if (index < 0 || index > 3)
        return;
    determinant(index, {});
}

void matrices::Command1_Click()
{
    runner->stop();  // a press during a computation ends it and does its own work
    const int rows = rowsOf(1), columns = columnsOf(1);
    for (int r = 0; r < std::min(rows, kCells); ++r)
        for (int c = 0; c < std::min(columns, kCells); ++c)
            v[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->clear();
    dv->clear();  // no determinant of an earlier 1/A beside the emptied grid
    if (sizeOf(la) == 0 || sizeOf(la) != sizeOf(ca))
        return;
    determinant(0, [this] { inverseCells(); });
}

void matrices::inverseCells()
{
    const auto det = platform::readNumber(da->text().toStdString());  // as the program wrote it
    if (!det || *det == 0)
        return;
    const int n = sizeOf(la);
    const auto read = n > 0 ? squareOf(a, n) : std::nullopt;
    if (!read)
        return;
    const SquareMatrix m = *read;
    showProgress(fact1(n - 1) * n * n);
    const double perCell = n > 1 ? expansionCalls(n - 1) : 0;
    auto done = std::make_shared<int>(0);
    runner->restart([this, m, n, det = *det, perCell, done] {
        const int k = *done / n, l = *done % n;
        ++*done;
        const auto cell = inverseCell(m, k, l, det);
        QLineEdit* target = v[static_cast<std::size_t>(l)][static_cast<std::size_t>(k)];
        if (cell)
            put(target, platform::fmt(*cell));
        else
            target->clear();
        setProgress(perCell * *done);
        return *done < n * n;
    });
    m_then = [this] { determinant(1, {}); };
    m_partial = {dv};
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            m_partial << v[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

void matrices::Command2_Click()
{
    runner->stop();  // a press during a computation ends it and does its own work
    const int rowsA = sizeOf(la), colsA = sizeOf(ca), colsB = sizeOf(cb);
    for (auto& row : p)
        for (QLineEdit* e : row)
            e->clear();
    bool whole = true;
    for (int i = 0; i < std::min(rowsA, kCells); ++i)
        for (int j = 0; j < std::min(colsB, kCells); ++j) {
            std::vector<double> rowA, columnB;
            for (int k = 0; k < colsA; ++k) {
                const auto x = cellValue(a[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]);
                const auto y = cellValue(b[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)]);
                if (!x || !y)
                    break;
                rowA.push_back(*x);
                columnB.push_back(*y);
            }
            if (static_cast<int>(rowA.size()) < colsA) {
                whole = false;  // a cell that is not a number: this product cell stays empty
                continue;
            }
            const double s = productCell(rowA, columnB);
            QLineEdit* target = p[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            if (!std::isfinite(s))
                whole = false;  // a sum that overflows: no cell, and no determinant of AxB
            if (s == 0)
                target->setText(QStringLiteral("0"));
            else
                putNumber(target, s);
        }
    if (whole)
        determinant(3, {});
    else
        dp->clear();
}

void matrices::fillRandom(Grid& g, int rows, int columns)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int r = 0; r < std::min(rows, kCells); ++r)
        for (int c = 0; c < std::min(columns, kCells); ++c)
            platform::writeInput(g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                                 QString::number(static_cast<int>(std::floor(1000 * u(m_random)))));
}

void matrices::Command4_Click()
{
    runner->stop();  // a press during a computation ends it and does its own work
    m_random.seed(static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    fillRandom(a, sizeOf(la), sizeOf(ca));
    determinant(0, {});
}

void matrices::Command6_Click()
{
    runner->stop();  // a press during a computation ends it and does its own work
    // B takes the shape of 1/A: none while A's size is refused.
    if (rowsOf(1) == 0 || columnsOf(1) == 0) {
        db->clear();
        return;
    }
    lb->setText(lv->text());
    platform::writeInput(cb, cv->text());
    fillRandom(b, rowsOf(1), columnsOf(1));
    determinant(2, {});
}

void matrices::Command3_Click()
{
    runner->stop();  // a press during a computation ends it and does its own work
    if (rowsOf(1) == 0 || columnsOf(1) == 0) {
        db->clear();
        return;
    }
    // B takes 1/A only when every cell of 1/A holds a number: an inverse not computed (A
    // singular) is no matrix of zeros, and B stays as it was.
    const int rows = rowsOf(1), columns = columnsOf(1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (!platform::readNumber(v[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->text().toStdString()))
                return;
    lb->setText(lv->text());
    platform::writeInput(cb, cv->text());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            QLineEdit* target = b[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (platform::writeInput(target, v[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->text()))
                target->setCursorPosition(0);
        }
    put(db, dv->text());
}

}  // namespace plotting
