#include "calculator/ui/number_pages.h"

#include <cmath>
#include <numbers>

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "calculator/complex_keys.h"
#include "calculator/conics.h"
#include "calculator/equations.h"
#include "calculator/statistics.h"
#include "calculator/ui/complex_io.h"
#include "calculator/ui/coordinate_pages.h"
#include "calculator/ui/fcomplex.h"
#include "calculator/ui/keypad_panel.h"
#include "calculator/ui/page_controls.h"
#include "calculator/ui/page_rows.h"
#include "mathlib/number_helpers.h"
#include "platform/numtext.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/window_registry.h"

namespace calculator {

namespace {

using platform::fromView;
using platform::Domain;
using platform::InputKind;
using platform::InputRule;

// A coordinate or coefficient: any real, an empty box counting 0.
const InputRule kPageCoordinate = InputRule::real().emptyMeans(0.0);
// The circle's lengths: chord, sagitta, radius and circumference are more than nothing.
const InputRule kCircleLength = InputRule::real(Domain::positive());

}  // namespace

NumberPages::NumberPages(shell::Calculator& calc) : QObject(&calc), m_calc(calc)
{
    setObjectName(QStringLiteral("numberPages"));
    buildBases(calc.page(kBasesPage));
    buildComplex(calc.page(kComplexPage));
    buildEquations(calc.page(kEquationPage));
    buildGeometry(calc.page(kGeometryPage));
    buildStatistics(calc.page(kStatisticsPage));
}

// ---- number bases ----

void NumberPages::buildBases(QWidget* page)
{
    usePageFont(page);
    PageRow(page, 2).text(QStringLiteral("Bases"), 120);
    PageRow r1(page, 24);
    r1.text(QStringLiteral("Dec"), 24);
    cvd = r1.add<QLineEdit>("cvd", 118);
    r1.text(QStringLiteral("Hex"), 24);
    cvh = r1.add<QLineEdit>("cvh", 118);
    PageRow r2(page, 46);
    r2.text(QStringLiteral("Oct"), 24);
    cvo = r2.add<QLineEdit>("cvo", 118);
    r2.text(QStringLiteral("Bin"), 24);
    cvb = r2.add<QLineEdit>("cvb", 118);
    PageRow r3(page, 68);
    r3.text(QStringLiteral("Base"));
    cvm1 = r3.add<QComboBox>("cvm1", 44);
    cvm2 = r3.add<QLineEdit>("cvm2", 72);
    r3.skip(4);
    cvm3 = r3.add<QComboBox>("cvm3", 44);
    cvm4 = r3.add<QLineEdit>("cvm4", 72);
    for (QComboBox* list : {cvm1, cvm3}) {
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);  // the list holds the bases 2 to 36, nothing typed
        list->setProperty("tag", QStringLiteral("non"));
        for (int base = 2; base <= 36; ++base)
            list->addItem(QString::number(base));
        list->setCurrentIndex(-1);
    }
    // The decimal box is a number; each digit box holds digits that read in its base.
    platform::declareInput(cvd, InputRule::real())->samples(QStringLiteral("255"), QStringLiteral("100"));
    const auto digitsIn = [this](QLineEdit* box, const QComboBox* baseList, double fixed) {
        platform::declareText(box, InputKind::Text, [this, baseList, fixed](const QString& t) {
            const auto base = baseList ? platform::readInput(baseList) : std::optional(fixed);
            return base && !t.trimmed().isEmpty() &&
                   mathlib::base_vers_dec_exact(t.toStdString(), *base).kind == mathlib::WholeNumber::Kind::Whole;
        })->samples(fixed == 2 ? QStringLiteral("101") : QStringLiteral("17"), QStringLiteral("1000"));
    };
    digitsIn(cvh, nullptr, 16);
    digitsIn(cvo, nullptr, 8);
    digitsIn(cvb, nullptr, 2);
    digitsIn(cvm2, cvm1, 0);
    digitsIn(cvm4, cvm3, 0);
    for (QComboBox* list : {cvm1, cvm3})
        platform::declareInput(list, InputRule::whole(Domain::wholeRange(2, 36)));

    // Only typing converts: choosing a base from a list waits for the next edit.
    connect(cvd, &QLineEdit::textEdited, this, [this] { fromDecimal(); });
    connect(cvh, &QLineEdit::textEdited, this, [this] { fromDigits(cvh, 16.0); });
    connect(cvo, &QLineEdit::textEdited, this, [this] { fromDigits(cvo, 8.0); });
    connect(cvb, &QLineEdit::textEdited, this, [this] { fromDigits(cvb, 2.0); });
    connect(cvm2, &QLineEdit::textEdited, this, [this] { fromDigits(cvm2, platform::readInput(cvm1)); });
    connect(cvm4, &QLineEdit::textEdited, this, [this] { fromDigits(cvm4, platform::readInput(cvm3)); });
    connect(cvm1->lineEdit(), &QLineEdit::textEdited, this, [this] { fromDigits(cvm2, platform::readInput(cvm1)); });
    connect(cvm3->lineEdit(), &QLineEdit::textEdited, this, [this] { fromDigits(cvm4, platform::readInput(cvm3)); });
}

std::array<std::pair<QLineEdit*, std::optional<double>>, 5> NumberPages::digitBoxes() const
{
    return {{{cvh, 16.0}, {cvo, 8.0}, {cvb, 2.0}, {cvm2, platform::readInput(cvm1)}, {cvm4, platform::readInput(cvm3)}}};
}

void NumberPages::emptyBoxesBut(const QLineEdit* typed)
{
    if (cvd != typed)
        setIfChanged(cvd, QString());
    for (const auto& [box, base] : digitBoxes())
        if (box != typed)
            setIfChanged(box, QString());
}

// A decimal box that holds no number (empty, junk) or one beyond the range leaves no digits of
// an earlier number; a box whose base is not one shows none either.
void NumberPages::fromDecimal(const QLineEdit* keep)
{
    // Read again from the text without its grouping blanks, digit for digit, so that whole
    // numbers up to 2^63 - 1 stay exact.
    const auto text = platform::readInput(cvd) ? platform::ungrouped(cvd->text().toStdString()) : std::nullopt;
    if (!text) {
        emptyBoxesBut(cvd);
        return;
    }
    const char sep = platform::decimalSeparator();
    for (const auto& [box, base] : digitBoxes()) {
        const mathlib::BaseDigits d = mathlib::decimal_text_in_base(*text, base.value_or(0.0), sep);
        if (d.kind == mathlib::WholeNumber::Kind::NotANumber || d.kind == mathlib::WholeNumber::Kind::TooLarge) {
            emptyBoxesBut(cvd);
            return;
        }
        if (box != keep)
            setIfChanged(box, fromView(d.digits));
    }
}

// Digits that do not read in their base (none, junk, a digit not below the base, a fraction, no
// base) empty every other box.
void NumberPages::fromDigits(QLineEdit* typed, std::optional<double> base)
{
    const auto digits = platform::readTextInput(typed);
    const mathlib::WholeNumber n = base && digits ? mathlib::base_vers_dec_exact(digits->toStdString(), *base) : mathlib::WholeNumber{};
    if (n.kind != mathlib::WholeNumber::Kind::Whole) {
        emptyBoxesBut(typed);
        return;
    }
    // The decimal box is the hub: when its text changes, every other digit box follows; the box
    // being typed in is never rewritten ("ff" stays "ff"), nor the one a new base reads.
    if (setIfChanged(cvd, QString::number(n.value)))
        fromDecimal(typed);
}

// ---- complex page ----

void NumberPages::buildComplex(QWidget* page)
{
    usePageFont(page);
    PageRow(page, 2).text(QStringLiteral("Complexes (a+ib)"), 160);
    PageRow r1(page, 22);
    r1.text(QStringLiteral("A"), 10);
    a1 = r1.add<QLineEdit>("a1", 52);
    r1.text(QStringLiteral("+i"), 12);
    b1 = r1.add<QLineEdit>("b1", 52);
    r1.skip(6);
    r1.text(QStringLiteral("B"), 10);
    a2 = r1.add<QLineEdit>("a2", 52);
    r1.text(QStringLiteral("+i"), 12);
    b2 = r1.add<QLineEdit>("b2", 52);

    static const char* const kKeys[8] = {"A+B", "A^B", "A/B", "AxB", "1/A", "\u221AA", "A-B", "Plus"};
    PageRow r2(page, 45);
    for (int i = 0; i < 8; ++i) {
        QPushButton* b = r2.button("fcpl", QString::fromUtf8(kKeys[i]), 34);
        b->setProperty("index", i);
        connect(b, &QPushButton::clicked, this, [this, i] { fcpl_Click(i); });
        fcpl[i] = b;
    }

    PageRow(page, 68).text(QStringLiteral("Résultat"), 60);
    PageRow r3(page, 68, 62);
    r3.text(QStringLiteral("Complexe"));
    rac = r3.add<QLineEdit>("rac", 76);
    r3.text(QStringLiteral("+i"), 12);
    rbc = r3.add<QLineEdit>("rbc", 76);
    PageRow r4(page, 92, 62);
    r4.text(QStringLiteral("Polaire"));
    r4.text(QStringLiteral("r"), 6);
    rap = r4.add<QLineEdit>("rap", 76);
    r4.text(QStringLiteral("\u03B8"), 12);
    rbp = r4.add<QLineEdit>("rbp", 76);

    // The parts of A and B are real numbers, an empty part 0; every key computes from them.
    for (QLineEdit* part : {a1, b1, a2, b2})
        platform::declareInput(part, kPageCoordinate);
    platform::computedBy(fcpl[0], {a1, b1, a2, b2});
    platform::declareAnswerBoxes({rac, rbc, rap, rbp});
}

void NumberPages::fcpl_Click(int index)
{
    // "Plus" opens the complex calculator and computes nothing: the answer shown stays that of
    // A and B, not a C of 0 + 0i that no operation gave.
    if (index == kComplexPagePlus) {
        shell::show_window(QStringLiteral("fcomplex"));
        return;
    }
    const auto a = readComplex(a1, b1), b = readComplex(a2, b2);
    const auto c = a && b ? complexPageKey(index, *a, *b) : std::nullopt;
    showComplex(c, rac, rbc, rap);
    if (!c) {
        rbp->clear();
        return;
    }
    static const double kUnit[3] = {1, std::numbers::pi / 180, std::numbers::pi / 200};
    const int unit = keypad().angle_unit;
    // 0 has no argument.
    const auto arg = complexPolar(*c).argument;
    if (!arg) {
        rbp->clear();
        return;
    }
    rbp->setText(platform::fmt(*arg / kUnit[unit >= 0 && unit < 3 ? unit : 0], true));
}

// ---- equations ----

void NumberPages::buildEquations(QWidget* page)
{
    usePageFont(page);
    PageRow(page, 2).text(QStringLiteral("Résolution d'équations"), 200);
    PageRow r(page, 22);
    ea = r.add<QLineEdit>("ea", 40);
    r.text(QStringLiteral("x³ +"), 24);
    eb = r.add<QLineEdit>("eb", 40);
    r.text(QStringLiteral("x² +"), 24);
    ec = r.add<QLineEdit>("ec", 40);
    r.text(QStringLiteral("x +"), 18);
    ed = r.add<QLineEdit>("ed", 40);
    r.text(QStringLiteral("=0"), 16);
    Command24 = r.button("Command24", QStringLiteral("Ok"), 28);
    erl = new QListWidget(page);
    erl->setObjectName(QStringLiteral("erl"));
    erl->setGeometry(3, 44, 286, 42);
    // An empty coefficient counts as 0.
    for (QLineEdit* k : {ea, eb, ec, ed}) {
        platform::declareInput(k, kPageCoordinate);
        // Typed by the user, the coefficients are no longer the parabola's.
        connect(k, &QLineEdit::textEdited, this, [this] { m_parabolaSolved = false; });
    }
    platform::computedBy(Command24, {ea, eb, ec, ed});
    connect(Command24, &QPushButton::clicked, this, &NumberPages::Command24_Click);
    connect(erl, &QListWidget::itemClicked, this, &NumberPages::erl_Click);
}

void NumberPages::Command24_Click()
{
    erl->clear();
    // A text that is not a number solves nothing.
    const auto k = platform::readInputs<4>({ea, eb, ec, ed});
    if (!k)
        return;
    const char sep = platform::decimalSeparator();
    for (const EquationRoot& root : solveEquation((*k)[0], (*k)[1], (*k)[2], (*k)[3]))
        erl->addItem(fromView(rootText(root, sep)));
}

void NumberPages::erl_Click()
{
    const QListWidgetItem* item = erl->currentItem();
    KeypadPanel* panel = keypad_panel();
    if (!item || !panel || item->text().contains(QLatin1Char('i')))
        return;
    panel->readout->setText(item->text());
    panel->valid_entry();
}

// ---- lines, conics and circle ----

void NumberPages::buildGeometry(QWidget* page)
{
    usePageFont(page, 7);
    static const char* const kPoints[6] = {"x1", "y1", "x2", "y2", "x3", "y3"};
    QLineEdit** points[6] = {&x1, &y1, &x2, &y2, &x3, &y3};
    PageRow r1(page, 1);
    for (int i = 0; i < 6; ++i) {
        r1.text(QString::fromLatin1(kPoints[i]));
        *points[i] = r1.add<QLineEdit>(kPoints[i], 24);
    }
    Command33 = r1.button("Command33", QStringLiteral("Calc"), 26);
    Command40 = r1.button("Command40", QStringLiteral("C"), 14);

    PageRow r2(page, 23);
    r2.text(QStringLiteral("y=ax+b  a"));
    da = r2.add<QLineEdit>("da", 42);
    r2.text(QStringLiteral("b"));
    db = r2.add<QLineEdit>("db", 42);
    r2.text(QStringLiteral("\u03B8"));
    dt = r2.add<QLineEdit>("dt", 54);
    r2.text(QStringLiteral("Rd"));
    dtd = r2.add<QLineEdit>("dtd", 38);

    PageRow r3(page, 45);
    r3.text(QStringLiteral("y=0 => x="));
    xx3 = r3.add<QLineEdit>("xx3", 38);
    r3.text(QStringLiteral("y=ax\u00B2+bx+c  a"));
    da2 = r3.add<QLineEdit>("da2", 30);
    r3.text(QStringLiteral("b"));
    db2 = r3.add<QLineEdit>("db2", 30);
    r3.text(QStringLiteral("c"));
    dc2 = r3.add<QLineEdit>("dc2", 30);

    PageRow r4(page, 67);
    r4.text(QStringLiteral("Cercle"));
    static const char* const kCircle[4] = {"Corde", "Flèche", "Rayon", "Tour"};
    static const char* const kCircleNames[4] = {"fc1", "fc2", "fc3", "fc4"};
    for (int i = 0; i < 4; ++i) {
        r4.text(QString::fromUtf8(kCircle[i]));
        fc[i] = r4.add<QLineEdit>(kCircleNames[i], 32);
        fc[i]->installEventFilter(this);
    }
    Command58 = r4.button("Command58", QStringLiteral("C"), 14);

    const QString tip = QStringLiteral("Calcul d'une droite ou d'une conique avec 2 ou trois points");
    for (QLineEdit* e : page->findChildren<QLineEdit*>())
        e->setToolTip(tip);

    // The points: any coordinates, an empty box 0. The circle's four boxes are each an input
    // and, from the others, an answer.
    // Samples: points whose line and parabola change with each coordinate.
    const char* const samples[6][2] = {{"4", "2"}, {"5", "4"}, {"-2", "-3"}, {"-1", "4"}, {"5", "-3"}, {"3", "1"}};
    QLineEdit* const coordinates[6] = {x1, y1, x2, y2, x3, y3};
    for (int i = 0; i < 6; ++i)
        platform::declareInput(coordinates[i], kPageCoordinate)
            ->samples(QString::fromLatin1(samples[i][0]), QString::fromLatin1(samples[i][1]));
    platform::computedBy(Command33, {x1, y1, x2, y2, x3, y3});
    platform::declareAnswerBoxes({da, db, xx3, dt, dtd, da2, db2, dc2});
    for (int i = 0; i < 4; ++i) {
        platform::declareInput(fc[i], kCircleLength);
        connect(fc[i], &QLineEdit::returnPressed, this, [this, i] { calc_cercle(i + 1); });
    }

    connect(Command33, &QPushButton::clicked, this, &NumberPages::Command33_Click);
    connect(Command40, &QPushButton::clicked, this, &NumberPages::Command40_Click);
    connect(Command58, &QPushButton::clicked, this, &NumberPages::Command58_Click);
    // "C" is there to empty the points, and the circle's boxes.
    platform::declareSets(Command40, {x1, y1, x2, y2, x3, y3});
    platform::declareSets(Command58, {fc[0], fc[1], fc[2], fc[3]});
}

void NumberPages::forgetLineAnswers()
{
    platform::clearAnswers({da, db, xx3, dt, dtd, da2, db2, dc2});
    // The equation page's coefficients and roots of an earlier parabola go with it.
    if (m_parabolaSolved) {
        platform::clearAnswers({eb, ec, ed, erl});
        m_parabolaSolved = false;
    }
}

void NumberPages::Command33_Click()
{
    forgetLineAnswers();
    // A text that is not a number computes nothing.
    const auto points = platform::readInputs<6>({x1, y1, x2, y2, x3, y3});
    if (!points)
        return;
    const std::array<double, 6>& v = *points;
    const double vx1 = v[0], vy1 = v[1], vx2 = v[2], vy2 = v[3], vx3 = v[4], vy3 = v[5];
    const LineThrough line = lineThrough(vx1, vy1, vx2, vy2);
    if (line.kind == LineThrough::Kind::Vertical)
        return;
    if (line.kind == LineThrough::Kind::Horizontal) {
        da->setText(QStringLiteral("0"));
        // y1 as it was typed; an empty y1 is 0.
        db->setText(platform::isBlankText(y1->text().toStdString()) ? platform::fmt(vy1) : y1->text());
        return;
    }
    da->setText(platform::fmt(line.a));
    db->setText(platform::fmt(line.b));
    xx3->setText(platform::fmt(line.zero));
    dt->setText(platform::fmt(line.angleRad));
    dtd->setText(QStringLiteral("(") + platform::fmt(line.angleWholeDeg) + QStringLiteral("°)"));
    if (platform::isBlankText(x3->text().toStdString()) && platform::isBlankText(y3->text().toStdString()))
        return;
    const auto p = parabolaThrough(vx1, vy1, vx2, vy2, vx3, vy3);
    if (!p)
        return;
    da2->setText(platform::fmt(p->a));
    db2->setText(platform::fmt(p->b));
    dc2->setText(platform::fmt(p->c));
    // Its zeros on the equation page, when the page's boxes take its coefficients.
    if (!platform::writeInputs({{ea, QStringLiteral("0")}, {eb, da2->text()}, {ec, db2->text()}, {ed, dc2->text()}}))
        return;
    Command24_Click();
    m_parabolaSolved = true;
}

void NumberPages::Command40_Click()
{
    // No line or parabola of the points emptied stays beside them.
    for (QLineEdit* e : {x1, y1, x2, y2, x3, y3})
        e->clear();
    forgetLineAnswers();
}

void NumberPages::calc_cercle(int k)
{
    // A blank box is not given; a refused one (junk, a length of 0 or less) is NaN.
    CircleBoxes boxes;
    for (int i = 0; i < 4; ++i)
        if (!platform::isBlankText(fc[i]->text().toStdString()))
            boxes[i] = platform::readInput(fc[i]).value_or(std::nan(""));
    const CircleBoxes after = circleAfterEdit(k, boxes);
    for (int i = 0; i < 4; ++i) {
        const bool same = after[i] == boxes[i] || (after[i] && boxes[i] && std::isnan(*after[i]) && std::isnan(*boxes[i]));
        if (same)
            continue;
        if (!after[i] || !platform::writeInput(fc[i], platform::fmt(*after[i], true)))
            fc[i]->clear();
    }
}

void NumberPages::Command58_Click()
{
    for (QLineEdit* e : fc)
        e->clear();
}

bool NumberPages::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        for (int i = 0; i < 4; ++i)
            if (watched == fc[i])
                calc_cercle(i + 1);
    return QObject::eventFilter(watched, event);
}

// ---- statistics ----

void NumberPages::buildStatistics(QWidget* page)
{
    usePageFont(page);
    PageRow(page, 1).text(QStringLiteral("Statistiques (sur le contenu de la liste Mémoire)"));
    PageRow r1(page, 22);
    r1.text(QStringLiteral("Mémoire"));
    Combo1_7 = r1.add<QComboBox>("Combo1", 100, 7);
    Combo1_7->setProperty("tag", QStringLiteral("non"));
    rcl1 = r1.button("rcl1", QStringLiteral("RCL"), 30);
    Command7 = r1.button("Command7", QStringLiteral("CE"), 26);
    Command6 = r1.button("Command6", QStringLiteral("C"), 20);
    Command8 = r1.button("Command8", QStringLiteral("Calc"), 32);
    PageRow r2(page, 44);
    r2.text(QStringLiteral("points"));
    mnb = r2.add<QLineEdit>("mnb", 36);
    r2.text(QStringLiteral("Moyenne"));
    ma = r2.add<QLineEdit>("ma", 100);
    PageRow r3(page, 66);
    r3.text(QStringLiteral("Régression (ax+b)  a"));
    ra = r3.add<QLineEdit>("ra", 76);
    r3.text(QStringLiteral("b"));
    rb = r3.add<QLineEdit>("rb", 76);
    platform::declareAnswerBoxes({mnb, ma, ra, rb});

    connect(Command8, &QPushButton::clicked, this, &NumberPages::Command8_Click);
    connect(Command7, &QPushButton::clicked, this, &NumberPages::Command7_Click);
    connect(Command6, &QPushButton::clicked, this, &NumberPages::Command6_Click);
    connect(rcl1, &QPushButton::clicked, this, &NumberPages::rcl1_Click);
    if (KeypadPanel* panel = keypad_panel())
        connect(panel, &KeypadPanel::memoryChanged, this, &NumberPages::showMemoryList);
    showMemoryList();
}

void NumberPages::showMemoryList()
{
    const int chosen = Combo1_7->currentIndex();
    QStringList entries;
    for (const std::string& entry : keypad().memory_list)
        entries << fromView(entry);
    // Statistics of a list that has changed since are no longer those of the list shown.
    bool changed = entries.size() != Combo1_7->count();
    for (int i = 0; i < Combo1_7->count() && !changed; ++i)
        changed = Combo1_7->itemText(i) != entries[i];
    if (changed)
        platform::clearAnswers({mnb, ma, ra, rb});
    Combo1_7->clear();
    Combo1_7->addItems(entries);
    Combo1_7->setCurrentIndex(std::min(chosen, Combo1_7->count() - 1));
}

void NumberPages::Command8_Click()
{
    std::vector<std::optional<double>> entries;
    for (const std::string& entry : keypad().memory_list)
        entries.push_back(platform::readNumber(entry));
    const MemoryStats s = memoryStats(entries);
    // Too few entries for a mean or a line leave none of an earlier list.
    platform::clearAnswers({ma, ra, rb});
    mnb->setText(QString::number(s.count));
    if (s.mean)
        ma->setText(platform::fmt(*s.mean));
    // The line is written in single precision: a slope or intercept it cannot hold (2E-300)
    // shows nothing, not 0.
    const auto slope = s.slope ? platform::asSingle(*s.slope) : std::nullopt;
    const auto intercept = s.intercept ? platform::asSingle(*s.intercept) : std::nullopt;
    if (slope && intercept) {
        ra->setText(platform::fmt(*slope, true));
        rb->setText(platform::fmt(*intercept, true));
    }
}

void NumberPages::Command7_Click()
{
    const int i = Combo1_7->currentIndex();
    auto& list = keypad().memory_list;
    if (i < 0 || i >= static_cast<int>(list.size()))
        return;
    list.erase(list.begin() + i);
    showMemoryList();
}

void NumberPages::Command6_Click()
{
    // The keypad's "CM": list and register emptied alike.
    if (KeypadPanel* panel = keypad_panel())
        panel->Cancel->click();
    else
        keypad().cm();
    showMemoryList();
}

void NumberPages::rcl1_Click()
{
    KeypadPanel* panel = keypad_panel();
    if (!panel || Combo1_7->currentIndex() < 0)
        return;
    panel->readout->setText(Combo1_7->currentText());
    panel->valid_entry();
}

// ---- load, unload, registration ----

void NumberPages::load()
{
    const QString section = m_calc.objectName();
    cvm1->setEditText(shell::get_param(section, QStringLiteral("cvm1"), QStringLiteral("36")));
    cvm3->setEditText(shell::get_param(section, QStringLiteral("cvm3"), QStringLiteral("3")));
}

void NumberPages::unload()
{
    const QString section = m_calc.objectName();
    shell::set_param(section, QStringLiteral("cvm1"), cvm1->currentText());
    shell::set_param(section, QStringLiteral("cvm3"), cvm3->currentText());
}

void register_solver_pages()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    auto pages = [](shell::Calculator& calc) {
        return calc.findChild<NumberPages*>(QStringLiteral("numberPages"), Qt::FindDirectChildrenOnly);
    };
    shell::MainWindowPart part;
    part.build = [](shell::Calculator& calc) {
        new NumberPages(calc);
        new CoordinatePages(calc);
    };
    part.load = [pages](shell::Calculator& calc) {
        if (NumberPages* p = pages(calc))
            p->load();
    };
    part.unload = [pages](shell::Calculator& calc) {
        if (NumberPages* p = pages(calc))
            p->unload();
    };
    shell::Calculator::add_part(std::move(part));
    shell::register_window(QStringLiteral("fcomplex"), [] { return new fcomplex(); });
}

}  // namespace calculator
