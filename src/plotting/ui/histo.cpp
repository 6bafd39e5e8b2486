#include "plotting/ui/histo.h"

#include <cmath>
#include <optional>

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextOption>
#include <QVBoxLayout>

#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "plotting/series_analysis.h"
#include "plotting/series_list.h"
#include "platform/uniform_source.h"
#include "shell/ui/window_registry.h"

namespace plotting {

namespace {

using platform::kBlack;
using platform::kBlue;
using platform::kRed;
constexpr platform::VbColour kGreen = platform::vbRgb(64, 128, 64);
constexpr double kMostSeriesItems = 32767;  // random items in one series

using platform::namedBox;
// A value that is not finite is never written: the box is emptied rather than left with an
// earlier analysis's number. The text is shown from its start.
void showValue(QLineEdit* b, std::optional<double> v)
{
    platform::showNumber(b, v);
    b->setCursorPosition(0);
}

// A list without blanks fills every line instead of breaking after a decimal point.
void wrapAnywhere(QPlainTextEdit* list) { list->setWordWrapMode(QTextOption::WrapAnywhere); }

}  // namespace

histo::histo(QWidget* parent)
    : ToolWindow(QStringLiteral("histo"), QStringLiteral("Historique Analyseur"), shell::FormFlag::None, parent),
      m_random(std::make_unique<platform::UniformSource>(platform::clockSeed()))
{
    r = new QPlainTextEdit(this);
    r->setObjectName(QStringLiteral("r"));
    r->setFixedHeight(80);
    wrapAnywhere(r);
    nbi = namedBox("nbi", this);
    nbi->setText(QStringLiteral("100"));
    nbi->setFixedWidth(70);
    Command3 = new QPushButton(QStringLiteral("Coller"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command1 = new QPushButton(QStringLiteral("Alea >"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Ok"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    Picture1 = new platform::Canvas(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(560, 330);

    a = new QScrollBar(Qt::Horizontal, this);
    a->setObjectName(QStringLiteral("a"));
    a->setRange(0, 100);
    a->setSingleStep(1);
    a->setPageStep(10);
    a->setValue(20);
    m = namedBox("m", this);
    e = namedBox("e", this);
    t = namedBox("t", this);
    ma = namedBox("ma", this);
    ra = namedBox("ra", this);
    rb = namedBox("rb", this);

    auto* top = new QGridLayout();
    top->addWidget(new QLabel(QStringLiteral("Historique (nombres séparés par des points-virgules)"), this), 0, 0, 1, 2);
    top->addWidget(r, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(new QLabel(QStringLiteral("Nb items"), this));
    buttons->addWidget(nbi);
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    buttons->addWidget(Command3);
    buttons->addWidget(Command2);
    top->addLayout(buttons, 2, 0, 1, 2);

    auto* panel = new QGroupBox(QStringLiteral("Lissage Exponentiel"), this);
    auto* grid = new QGridLayout(panel);
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("Alpha"), panel), row, 0);
    grid->addWidget(a, row++, 1);
    const struct {
        const char* caption;
        QLineEdit* box;
    } rows[] = {{"Moyenne", m}, {"Écart Type", e}, {"Tendance", t}, {"Moyenne Arithmétique", ma}};
    for (const auto& x : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(x.caption), panel), row, 0);
        grid->addWidget(x.box, row++, 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("Régression"), panel), row++, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("a"), panel), row, 0);
    grid->addWidget(ra, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("b"), panel), row, 0);
    grid->addWidget(rb, row++, 1);
    grid->setRowStretch(row, 1);
    panel->setFixedWidth(340);
    a->setMinimumWidth(110);

    top->addWidget(Picture1, 3, 0);
    top->addWidget(panel, 3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);

    // The series, every item a number (an empty item is 0); the count of random items.
    platform::declareText(r, platform::InputKind::Text, [](const QString& t) {
        return readSeriesList(t.toStdString()).has_value();
    })
        ->computedBy(Command2)
        ->samples(QStringLiteral("1;2;3"), QStringLiteral("4;2;7;1"))
        ->holdsNumbers(platform::InputRule::real().emptyMeans(0));
    platform::declareInput(nbi, platform::InputRule::count(kMostSeriesItems))->computedBy(Command1)->answersAtRandom();
    platform::declareInput(a, platform::InputRule::whole(platform::Domain::wholeRange(0, 100)));
    platform::declareAnswerBoxes({m, e, t, ma, ra, rb});
    // "Alea >" draws a series into the box, the paste button puts the clipboard's there.
    platform::declareSets(Command1, {r});
    platform::declareSets(Command3, {r});
    // The series is not kept from one opening to the next: neither are its answers.
    for (QLineEdit* answer : {m, e, t, ma, ra, rb})
        answer->setProperty("norestore", true);

    connect(Command2, &QPushButton::clicked, this, &histo::analyse_historique);
    // The smoothing shown is that of the alpha shown: a new alpha smooths the series again.
    connect(a, &QScrollBar::valueChanged, this, [this] {
        if (m_analysed)
            analyse_historique();
    });
    connect(Command1, &QPushButton::clicked, this, &histo::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &histo::Command3_Click);
}

histo::~histo() = default;

void histo::onActivated() { platform::writeInput(nbi, QStringLiteral("100")); }

void histo::emptyResults()
{
    platform::clearAnswers({m, e, t, ma, ra, rb, Picture1});
    m_analysed = false;
}

void histo::analyse_historique()
{
    // A series with an item that is not a number analyses nothing.
    const auto text = platform::readTextInput(r);
    const auto read = text ? readSeriesList(text->toStdString()) : std::nullopt;
    if (!read) {
        emptyResults();
        return;
    }
    const std::vector<double>& v = *read;
    const SeriesAnalysis s = analyseSeries(v, a->value() / 100.0);
    m_analysed = true;
    const double n = static_cast<double>(v.size());

    Picture1->cls();
    // A constant series lies across the middle, not in the scale of an earlier series; one
    // whose span overflows has no scale to be drawn in (its numbers still show).
    const auto scale = verticalScale(s.min, s.max);
    const bool drawn = scale && Picture1->setUserScale(0, scale->top, n, scale->height);
    showValue(ma, s.mean);

    auto lineTo = [this, drawn](double i, double y, platform::VbColour c) {
        if (drawn && std::isfinite(y))
            Picture1->lineTo(i, y, c);
    };
    auto point = [this, drawn](double i, double y) {
        if (drawn && std::isfinite(y))
            Picture1->point(i, y, kBlack);
    };
    for (std::size_t i = 0; i < v.size(); ++i)
        lineTo(static_cast<double>(i + 1), v[i], kBlack);

    if (std::isfinite(s.mean)) {
        point(1, s.mean);
        for (std::size_t i = 1; i <= v.size(); ++i)
            lineTo(static_cast<double>(i), s.mean, kBlue);
        point(1, s.mean);
    }

    for (std::size_t i = 0; i < s.smoothed.size(); ++i)
        lineTo(static_cast<double>(i + 1), s.smoothed[i], kRed);
    showValue(m, s.smoothedMean);
    showValue(t, s.trend);
    showValue(e, s.spread);

    // A single value has no line: no slope, no intercept, and no line drawn in its place.
    if (!s.line) {
        platform::clearAnswers({ra, rb});
        return;
    }
    const LeastSquares l = *s.line;
    point(1, l.intercept);
    for (std::size_t i = 1; i <= v.size(); ++i)
        lineTo(static_cast<double>(i), l.intercept + l.slope * static_cast<double>(i), kGreen);
    showValue(ra, l.slope);
    showValue(rb, l.intercept);
}

histo* histo::analyse_list(const QString& list)
{
    auto* h = qobject_cast<histo*>(shell::show_window(QStringLiteral("histo")));
    if (!h)
        return nullptr;
    // A list the series box refuses is not written: the box and its analysis stay. A window
    // with no numbers to send (no sample, no curve) sends no series: the box is emptied with
    // the answers of the series before, and nothing is analysed (an empty box typed there is a
    // value 0, no sample's).
    if (list.trimmed().isEmpty()) {
        if (platform::writeInput(h->r, QString()))
            h->emptyResults();
        return h;
    }
    if (platform::writeInput(h->r, list))
        h->analyse_historique();
    return h;
}

void histo::Command1_Click()
{
    r->setPlainText(QString());
    // A count that is not a whole number from 1 draws no series: the results and drawing of
    // the earlier series go.
    const auto count = platform::readInput(nbi);
    if (!count) {
        emptyResults();
        return;
    }
    const QString items = QString::fromStdString(randomSeriesText(*count, m_random->draw(), platform::decimalSeparator()));
    if (platform::writeInput(r, items))
        analyse_historique();
}

void histo::Command3_Click()
{
    // Pasted text that is not a series is not written: the box keeps its series and analysis.
    if (platform::writeInput(r, QApplication::clipboard()->text()))
        analyse_historique();
}

}  // namespace plotting
