#include "plotting/ui/lyapunov_panel.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QVariant>

#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "plotting/ui/fractal_pictures.h"

namespace plotting {

namespace {

template <class Control>
Control* named(Control* c, const char* name, int index = -1)
{
    c->setObjectName(QString::fromLatin1(name));
    if (index >= 0)
        c->setProperty("index", index);
    return c;
}

}  // namespace

LyapunovPanel::LyapunovPanel(QWidget* panel, int boxes)
    : QObject(panel),
      Command3(named(new QPushButton(panel), "Command3")),
      Command5(named(new QPushButton(panel), "Command5")),
      crgb(named(new QCheckBox(QStringLiteral("Alea"), panel), "crgb")),
      stp(named(new QCheckBox(QStringLiteral("Stop"), panel), "stp")),
      fmxi(named(new QSlider(Qt::Horizontal, panel), "fmxi")),
      fmxiLabel(named(new QLabel(QStringLiteral("Max Itérations x 10"), panel), "Label2")),
      linc(named(new QLabel(panel), "linc"))
{
    for (int k = 0; k < boxes; ++k) {
        auto* e = named(new QLineEdit(panel), "txt", k);
        e->installEventFilter(this);
        txt.push_back(e);
    }
    between[0] = named(new QLabel(QStringLiteral("< a < "), panel), "Label1", 0);
    between[1] = named(new QLabel(QStringLiteral("< b < "), panel), "Label1", 1);
    for (QLabel* l : between)
        l->setAlignment(Qt::AlignCenter);
    static const char* const kSchemes[4] = {"C1", "C2", "C3", "C4"};
    for (int k = 0; k < 4; ++k)
        oc[static_cast<std::size_t>(k)] = named(new QRadioButton(QString::fromLatin1(kSchemes[k]), panel), "oc", k);
    oc[0]->setChecked(true);
    crgb->setChecked(true);
    stp->setChecked(false);
    stp->hide();
    fmxi->setRange(5, 200);
    fmxi->setValue(20);
    fmxi->setSingleStep(1);
    fmxi->setPageStep(10);
    declareBoxes();
    Command3->setIcon(lyapunovPicture());
    Command3->setIconSize(QSize(26, 26));
    Command5->setIcon(rangesPicture());
    platform::explainPicture(Command3, QStringLiteral("Tracer"));
    platform::explainPicture(Command5, QStringLiteral("Bornes par défaut"));
    Command5->setIconSize(QSize(26, 26));
    connect(Command5, &QPushButton::clicked, this, &LyapunovPanel::Command5_Click);
    seed();
}

// The range bounds are numbers a single-precision picture can hold (an empty bound is 0); the
// sequence a word of the letters a and b, a blank one drawn at random when the picture is drawn.
void LyapunovPanel::declareBoxes()
{
    const float most = std::numeric_limits<float>::max();
    const auto bound = platform::InputRule::real(platform::Domain::closed(-most, most)).emptyMeans(0);
    // A lower bound stays at or below its upper one (3 and 4 as the tests give them): a lower
    // bound in the thousands, or an upper one at 0 or below, computes nothing.
    for (int k = 0; k < 4; ++k) {
        platform::InputDeclaration* d = platform::declareInput(txt[static_cast<std::size_t>(k)], bound)->computedBy(Command3);
        if (k % 2 == 0)
            d->noAnswerAt(platform::Edge::Grouped);
        else
            d->noAnswerAt(platform::Edge::Zero)->noAnswerAt(platform::Edge::Negative)->noAnswerAt(platform::Edge::Empty);
    }
    // A blank sequence is filled at random, shown in the box, and drawn.
    platform::declareText(txt[4], platform::InputKind::Text, [](const QString& t) {
        return t.trimmed().isEmpty() || isSequenceWord(t);
    })->computedBy(Command3)->mustTake({QString()})->answersInItselfWhenNotGiven();
    // For tests: activation empties the boxes, and a picture needs all five; the others hold
    // the default ranges and the word "ab" while one is given its samples.
    static const char* const kTyped[5] = {"3", "4", "3", "4", "ab"};
    static const char* const kOther[5] = {"3.5", "3.5", "3.5", "3.5", "aab"};
    for (int k = 0; k < 5; ++k) {
        QList<QPair<QWidget*, QString>> others;
        for (int other = 0; other < 5; ++other)
            if (other != k)
                others.append({txt[static_cast<std::size_t>(other)], QString::fromLatin1(kTyped[other])});
        platform::declarationOf(txt[static_cast<std::size_t>(k)])
            ->samples(QString::fromLatin1(kTyped[k]), QString::fromLatin1(kOther[k]))
            ->withOthers(others);
    }
    platform::declareInput(fmxi, platform::InputRule::whole(platform::Domain::wholeRange(5, 200)));
    // The default ranges are what the defaults button is for.
    platform::declareSets(Command5, {txt[0], txt[1], txt[2], txt[3]});
}

bool LyapunovPanel::isSequenceWord(const QString& text)
{
    const QString w = text.trimmed();
    return !w.isEmpty() && std::all_of(w.begin(), w.end(), [](QChar c) { return c == QLatin1Char('a') || c == QLatin1Char('b'); });
}

void LyapunovPanel::seed()
{
    rng.seed(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

int LyapunovPanel::scheme() const
{
    for (int k = 0; k < 4; ++k)
        if (oc[static_cast<std::size_t>(k)]->isChecked())
            return k;
    return 0;
}

Iterations LyapunovPanel::iterations() const { return lyapunov_iterations(fmxi->value()); }

void LyapunovPanel::sequence_aleatoire(int index)
{
    if (index != 4 || txt.size() < 5)
        return;
    txt[4]->setText(QString::fromStdString(random_word(rng, 10)));
    crgb->setChecked(false);
}

void LyapunovPanel::Command5_Click()
{
    for (int k = 0; k < 4; ++k)
        txt[static_cast<std::size_t>(k)]->setText(QString::number(k % 2 == 0 ? 3 : 4));
    crgb->setChecked(false);
}

void LyapunovPanel::emptyBoxes()
{
    for (QLineEdit* e : txt)
        e->clear();
}

std::optional<LyapunovPanel::Parameters> LyapunovPanel::parameters()
{
    Parameters p;
    if (!crgb->isChecked()) {
        // The boxes as typed, which keep their texts: an empty bound is 0; a bound that is not
        // a number, a range whose lower bound lies above its upper one (equal bounds hold the
        // parameter at one value) or a sequence that is not a word of a and b computes nothing.
        const auto bounds = platform::readInputs<4>({txt[0], txt[1], txt[2], txt[3]});
        auto word = platform::readTextInput(txt[4]);
        if (!bounds || !word || !((*bounds)[0] <= (*bounds)[1] && (*bounds)[2] <= (*bounds)[3]))
            return std::nullopt;
        // A blank sequence is drawn at random first, and drawn with.
        if (word->trimmed().isEmpty()) {
            sequence_aleatoire(4);
            word = platform::readTextInput(txt[4]);
            if (!word)
                return std::nullopt;
        }
        p.ranges = {static_cast<float>((*bounds)[0]), static_cast<float>((*bounds)[1]), static_cast<float>((*bounds)[2]),
                    static_cast<float>((*bounds)[3])};
        p.word = word->trimmed().toStdString();
        return p;
    }
    // "Alea": a random word and ranges, shown in the boxes.
    p.word = random_word(rng, 20);
    p.ranges = random_ranges(rng);
    const float bounds[4] = {p.ranges.a_min, p.ranges.a_max, p.ranges.b_min, p.ranges.b_max};
    for (int k = 0; k < 4; ++k)
        txt[static_cast<std::size_t>(k)]->setText(platform::fmt(bounds[k], true));
    txt[4]->setText(QString::fromStdString(p.word));
    for (int k = 0; k < 5; ++k)
        txt[static_cast<std::size_t>(k)]->setCursorPosition(0);  // the start of each number shows
    return p;
}

void LyapunovPanel::setRunning(bool running)
{
    if (running) {
        Command3->hide();
        stp->setChecked(false);
        stp->show();
    } else {
        stp->setChecked(false);
        stp->hide();
        Command3->show();
        showPercent(-1);
    }
}

void LyapunovPanel::showPercent(int percent)
{
    if (percent == m_percent)
        return;
    m_percent = percent;
    linc->setText(percent < 0 ? QString() : QString::number(percent) + QStringLiteral(" %"));
}

bool LyapunovPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            sequence_aleatoire(box->property("index").toInt());
            return true;
        case QEvent::KeyPress:
            crgb->setChecked(false);
            break;
        case QEvent::FocusIn:
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, box, [box] { box->setSelection(0, std::min<int>(100, box->text().size())); });
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace plotting
