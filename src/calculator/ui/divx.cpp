#include "calculator/ui/divx.h"

#include <cmath>

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "calculator/bitrate.h"
#include "platform/numtext.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/write_input.h"

namespace calculator {

namespace {

const char* const kFrameRates[] = {
    "25.000 F/s (PAL/SECAM)", "23.976 F/s (NTSC)", "29.970 F/s (NTSC)",
    "15.000 F/s ", "24.000 F/s ", "30.000 F/s ",
};

const char* const kAudioTracks[] = {
    "448 Kbit/s Dolby 5.1", "384 Kbit/s Dolby 5.1", "192 Kbit/s Dolby 2.1", "320 Kbit/s Stereo",
    "256 Kbit/s Stereo", "224 Kbit/s Stereo", "192 Kbit/s Stereo", "160 Kbit/s Stereo",
    "128 Kbit/s Stereo", "112 Kbit/s Stereo", "96 Kbit/s Stereo", "64 Kbit/s Mono",
    "56 Kbit/s Mono", "48 Kbit/s Mono", "40 Kbit/s Mono", "32 Kbit/s Mono",
    "24 Kbit/s Mono", "20 Kbit/s Mono", "18 Kbit/s Mono", "16 Kbit/s Mono",
    "8 Kbit/s Mono", "0 Kbit/s",
};

const char* const kAspects[] = {"1.25", "1.33 (4/3)", "1.50", "1.78 (16/9)", "1.80", "1.90", "2.00"};

QLineEdit* textBox(const QString& name, int index = -1)
{
    auto* e = new QLineEdit();
    e->setObjectName(name);
    if (index >= 0)
        e->setProperty("index", index);
    return e;
}

QComboBox* listBox(const QString& name, const QStringList& items, int index = -1)
{
    auto* c = new QComboBox();
    c->setObjectName(name);
    if (index >= 0)
        c->setProperty("index", index);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setCurrentIndex(-1);
    return c;
}

QStringList texts(const auto& table)
{
    QStringList l;
    for (const char* t : table)
        l << QString::fromUtf8(t);
    return l;
}

// Boxes are written only when their text really changes.
void put(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

void putNumber(QLineEdit* box, double x)
{
    if (std::isfinite(x))
        put(box, platform::fmt(x));
}

using platform::Domain;
using platform::InputRule;

// A list's text as a value: an entry of the list by the number it begins with ("25.000 F/s
// (PAL/SECAM)" is 25), a typed text read whole under the list's rule (a blank one is its
// value when empty); nothing outside the domain.
std::optional<double> listValue(const QComboBox* c, const QString& text, const InputRule& rule)
{
    if (text.trimmed().isEmpty())
        return rule.whenEmpty;
    if (c->findText(text, Qt::MatchExactly) >= 0)
        return platform::within(platform::leadingNumberOf(text.toStdString(), true), rule.domain);
    return platform::readInput(text.toStdString(), rule);
}

platform::InputDeclaration* declareList(QComboBox* c, const InputRule& rule)
{
    return platform::declareText(c, platform::InputKind::Text,
                                 [c, rule](const QString& t) { return listValue(c, t, rule).has_value(); })
        ->holdsNumbers(rule);
}

// A declared list's value, or nothing when its text is refused.
std::optional<double> listInput(const QComboBox* c, const InputRule& rule)
{
    const auto text = platform::readTextInput(c);
    return text ? listValue(c, *text, rule) : std::nullopt;
}

// Frame rates, media sizes, aspects and widths above 0 (an empty rate or size is the list's
// first entry); audio tracks of 0 Kb/s or more (an empty one is absent); 1 to 100 media (an
// empty count is 1).
const InputRule kFrameRate = InputRule::real(Domain::positive()).emptyMeans(25.0);
const InputRule kTrack = InputRule::real(Domain::nonNegative()).emptyMeans(0.0);
const InputRule kMediaCount = InputRule::whole(Domain::wholeRange(1, kMaxMediaCount)).emptyMeans(1.0);
const InputRule kMediaSize = InputRule::real(Domain::positive()).emptyMeans(650.0);
const InputRule kAspect = InputRule::real(Domain::positive());
const InputRule kWidth = InputRule::real(Domain::positive());

// Sets the flag for the scope of a write.
class Writing {
public:
    explicit Writing(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~Writing() { m_flag = m_old; }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

}  // namespace

divx::divx(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("divx"), QStringLiteral("Divx Bitrate Calculator"), shell::FormFlag::NoPrepare,
                        parent)
{
    dvx_dt = textBox("dvx_dt");
    dvx_dh = textBox("dvx_dh");
    dvx_dm = textBox("dvx_dm");
    dvx_ds = textBox("dvx_ds");
    dvx_fps = listBox("dvx_fps", texts(kFrameRates));
    for (int i = 0; i < 3; ++i)
        dvx_pa[static_cast<std::size_t>(i)] = listBox("dvx_pa", texts(kAudioTracks), i);
    dvx[0] = new QRadioButton(QStringLiteral("DivX 3.xx"));
    dvx[1] = new QRadioButton(QStringLiteral("DivX 4/5"));
    for (int i = 0; i < 2; ++i) {
        dvx[static_cast<std::size_t>(i)]->setObjectName("dvx");
        dvx[static_cast<std::size_t>(i)]->setProperty("index", i);
    }
    dvx[0]->setChecked(true);
    dvx_cd[0] = listBox("dvx_cd", {"1", "2", "3"}, 0);
    dvx_cd[1] = listBox("dvx_cd", {"650", "700", "800", "900", "4482"}, 1);  // 4482: a 4.7 GB DVD
    for (int i = 0; i < 7; ++i) {
        dvx_r[static_cast<std::size_t>(i)] = textBox("dvx_r", i);
        dvx_r[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight);
    }
    dvx_sf = new QListWidget();
    dvx_sf->setObjectName("dvx_sf");
    dvx_hs = new QScrollBar(Qt::Horizontal);
    dvx_hs->setObjectName("dvx_hs");
    dvx_hs->setRange(0, kMaxBitrateKbps);
    dvx_hs->setPageStep(100);
    dvx_as = listBox("dvx_as", texts(kAspects));
    QStringList widths;
    for (int w = 720; w >= 32; w -= 16)
        widths << QString::number(w);
    dvx_w = listBox("dvx_w", widths);
    dvx_h1 = textBox("dvx_h1");
    dvx_h2 = textBox("dvx_h2");
    for (int i = 0; i < 4; ++i) {
        dvx_tc[static_cast<std::size_t>(i)] = textBox("dvx_tc", i);
        dvx_tc[static_cast<std::size_t>(i)]->installEventFilter(this);
    }
    off = new QPushButton(QStringLiteral("OFF"));
    off->setObjectName("off");

    // A duration above 0 in minutes, or in hours, minutes and seconds (an empty part counts 0);
    // sizes of 0 or more; the lists as their rules say.
    platform::declareInput(dvx_dt, InputRule::real(Domain::positive()))
        ->samples(QStringLiteral("90"), QStringLiteral("125.25"));
    for (QLineEdit* e : {dvx_dh, dvx_dm, dvx_ds})
        platform::declareInput(e, InputRule::real(Domain::nonNegative()).emptyMeans(0));
    declareList(dvx_fps, kFrameRate)->samples(QString::fromUtf8(kFrameRates[0]), QString::fromUtf8(kFrameRates[2]));
    for (QComboBox* c : dvx_pa)
        declareList(c, kTrack)->samples(QString::fromUtf8(kAudioTracks[8]), QString::fromUtf8(kAudioTracks[0]));
    declareList(dvx_cd[0], kMediaCount)->samples(QStringLiteral("1"), QStringLiteral("2"));
    declareList(dvx_cd[1], kMediaSize)->samples(QStringLiteral("700"), QStringLiteral("650"));
    // An aspect in the thousands leaves a picture of any listed width less than a line high:
    // no height has a meaning there.
    declareList(dvx_as, kAspect)
        ->samples(QString::fromUtf8(kAspects[3]), QString::fromUtf8(kAspects[0]))
        ->noAnswerAt(platform::Edge::Grouped);
    declareList(dvx_w, kWidth)->samples(QStringLiteral("720"), QStringLiteral("640"));
    for (QLineEdit* e : dvx_tc)
        platform::declareInput(e, InputRule::real(Domain::nonNegative()));
    // The scroll bar is read for its own step and set to the bitrate computed: it shows an
    // answer too.
    platform::declareInput(dvx_hs, InputRule::whole(Domain::closed(0, kMaxBitrateKbps)));
    platform::declareAnswerBoxes({dvx_hs});
    platform::declareAnswerBoxes({dvx_r[0], dvx_r[1], dvx_r[2], dvx_r[3], dvx_r[4], dvx_r[5], dvx_r[6], dvx_h1, dvx_h2});

    // Layout: duration and sources on the left, results on the right, tools below.
    auto* duration = new QGroupBox(QStringLiteral("Durée Vidéo"));
    auto* dl = new QGridLayout(duration);
    dl->addWidget(dvx_dt, 0, 0);
    dl->addWidget(new QLabel(QStringLiteral("mn")), 0, 1);
    auto* hms = new QHBoxLayout();
    hms->addWidget(dvx_dh);
    hms->addWidget(new QLabel(QStringLiteral("h")));
    hms->addWidget(dvx_dm);
    hms->addWidget(new QLabel(QStringLiteral("mn")));
    hms->addWidget(dvx_ds);
    hms->addWidget(new QLabel(QStringLiteral("s")));
    dl->addLayout(hms, 1, 0, 1, 2);
    dl->addWidget(dvx_fps, 2, 0, 1, 2);

    auto* sources = new QGridLayout();
    for (int i = 0; i < 3; ++i) {
        sources->addWidget(new QLabel(QStringLiteral("Piste audio %1").arg(i + 1)), i, 0);
        sources->addWidget(dvx_pa[static_cast<std::size_t>(i)], i, 1, 1, 3);
    }
    sources->addWidget(dvx[0], 3, 0);
    sources->addWidget(dvx[1], 3, 1);
    sources->addWidget(new QLabel(QStringLiteral("CD")), 4, 0);
    auto* media = new QHBoxLayout();
    media->addWidget(dvx_cd[0]);
    media->addWidget(new QLabel(QStringLiteral("x")));
    media->addWidget(dvx_cd[1]);
    media->addWidget(new QLabel(QStringLiteral("Mo")));
    sources->addLayout(media, 4, 1, 1, 3);

    auto* results = new QGridLayout();
    const char* const names[] = {"Audio", "Video", "Total", "Frames", "Bitrate"};
    const char* const units[] = {"Mo", "Mo", "Mo", "", "Kb/s"};
    for (int i = 0; i < 5; ++i) {
        results->addWidget(new QLabel(QString::fromUtf8(names[i])), i, 0);
        results->addWidget(dvx_r[static_cast<std::size_t>(i)], i, 1);
        results->addWidget(new QLabel(QString::fromUtf8(units[i])), i, 2);
    }
    results->addWidget(new QLabel(QStringLiteral("Frames")), 5, 0);
    results->addWidget(dvx_sf, 5, 1, 1, 2);
    dvx_sf->setMaximumHeight(80);

    auto* scroll = new QGridLayout();
    scroll->addWidget(new QLabel(QStringLiteral("0")), 0, 0);
    scroll->addWidget(dvx_hs, 0, 1, 1, 4);
    scroll->addWidget(new QLabel(QStringLiteral("6000")), 0, 5);
    scroll->addWidget(new QLabel(QStringLiteral("Bitrate")), 1, 0);
    scroll->addWidget(dvx_r[5], 1, 1);
    scroll->addWidget(new QLabel(QStringLiteral("Kb/s")), 1, 2);
    scroll->addWidget(dvx_r[6], 1, 3);
    scroll->addWidget(new QLabel(QStringLiteral("Mo")), 1, 4);

    auto* picture = new QGridLayout();
    picture->addWidget(new QLabel(QStringLiteral("Aspect")), 0, 0);
    picture->addWidget(dvx_as, 0, 1);
    picture->addWidget(new QLabel(QStringLiteral("Largeur")), 1, 0);
    picture->addWidget(dvx_w, 1, 1);
    picture->addWidget(new QLabel(QStringLiteral("Hauteur")), 2, 0);
    auto* heights = new QHBoxLayout();
    heights->addWidget(dvx_h1);
    heights->addWidget(dvx_h2);
    picture->addLayout(heights, 2, 1);

    auto* unitsBox = new QGridLayout();
    const char* const unitNames[] = {"Go", "Mo", "Ko", "o"};
    for (int i = 0; i < 4; ++i) {
        unitsBox->addWidget(dvx_tc[static_cast<std::size_t>(i)], i, 0);
        unitsBox->addWidget(new QLabel(QString::fromUtf8(unitNames[i])), i, 1);
    }

    auto* top = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    left->addWidget(duration);
    left->addLayout(sources);
    top->addLayout(left);
    top->addLayout(results);
    auto* bottom = new QHBoxLayout();
    bottom->addLayout(picture);
    bottom->addLayout(unitsBox);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(scroll);
    main->addLayout(bottom);
    auto* offRow = new QHBoxLayout();
    offRow->addStretch();
    offRow->addWidget(off);
    main->addLayout(offRow);

    // Each handler ignores the changes the window makes itself (m_writing).
    const auto guarded = [this](void (divx::*step)()) {
        return [this, step] {
            if (!m_writing)
                (this->*step)();
        };
    };
    connect(dvx_dt, &QLineEdit::textChanged, this, guarded(&divx::compute));
    for (QLineEdit* e : {dvx_dh, dvx_dm, dvx_ds})
        connect(e, &QLineEdit::textChanged, this, guarded(&divx::durationPartsChanged));
    for (QRadioButton* b : dvx)
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !m_writing)
                compute();
        });
    for (QComboBox* c : dvx_cd)
        connect(c, &QComboBox::currentTextChanged, this, guarded(&divx::compute));
    for (QComboBox* c : dvx_pa)
        connect(c, &QComboBox::currentTextChanged, this, guarded(&divx::compute));
    // The frame ranges count frames too: a new rate runs the whole computation.
    connect(dvx_fps, &QComboBox::currentTextChanged, this, guarded(&divx::compute));
    connect(dvx_as, &QComboBox::currentTextChanged, this, guarded(&divx::heightStep));
    connect(dvx_w, &QComboBox::currentTextChanged, this, guarded(&divx::heightStep));
    connect(dvx_hs, &QScrollBar::valueChanged, this, guarded(&divx::scrollStep));
    for (int i = 0; i < 4; ++i)
        connect(dvx_tc[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this, [this, i] {
            if (!m_writing)
                unitStep(i);
        });
    connect(off, &QPushButton::clicked, this, &divx::unload);

    // The window opens on one CD of 650 Mo at the first frame rate, a film of 90 minutes and a
    // picture 720 wide at 16/9; an empty count, size or rate then counts as these.
    dvx_cd[0]->setCurrentIndex(0);
    dvx_cd[1]->setCurrentIndex(0);
    dvx_fps->setCurrentIndex(0);
    platform::writeInput(dvx_dt, QStringLiteral("90"));
    dvx_as->setCurrentIndex(3);
    dvx_w->setCurrentIndex(0);
}

bool divx::divx45() const { return dvx[1]->isChecked(); }

void divx::clearDurationAnswers(bool withParts)
{
    const Writing writing(m_writing);
    platform::clearAnswers({dvx_r[0], dvx_r[1], dvx_r[2], dvx_r[3], dvx_r[4], dvx_sf, dvx_r[5], dvx_r[6]});
    if (withParts)
        platform::clearAnswers({dvx_dh, dvx_dm, dvx_ds});
}

void divx::compute(bool writeParts)
{
    const Writing writing(m_writing);
    // A duration refused: no answer, and no hours, minutes, seconds.
    const auto minutes = platform::readInput(dvx_dt);
    if (!minutes) {
        clearDurationAnswers(writeParts);
        return;
    }
    BitrateInput in;
    in.durationMin = *minutes;
    // A refused rate, track, count or size gives nothing of what it feeds; an empty count,
    // size or rate counts as the list's first entry, without writing it into the box.
    in.fps = listInput(dvx_fps, kFrameRate).value_or(0);
    bool tracksRead = true;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto kbps = listInput(dvx_pa[k], kTrack);
        tracksRead = tracksRead && kbps;
        in.trackKbps[k] = kbps.value_or(0);
    }
    in.divx45 = divx45();
    in.mediaCount = static_cast<int>(listInput(dvx_cd[0], kMediaCount).value_or(0));
    in.mediaSizeMo = listInput(dvx_cd[1], kMediaSize).value_or(0);

    const auto r = computeBitrate(in);
    if (!r) {
        clearDurationAnswers(writeParts);
        return;
    }
    // The hours, minutes and seconds being typed are not rewritten.
    if (writeParts)
        platform::writeInputs({{dvx_dh, QString::number(r->parts.hours)},
                               {dvx_dm, QString::number(r->parts.minutes)},
                               {dvx_ds, QString::number(r->parts.seconds)}});
    platform::clearAnswers({dvx_r[0], dvx_r[1], dvx_r[2], dvx_r[3], dvx_r[4], dvx_sf});
    if (r->frames)
        put(dvx_r[3], QString::number(*r->frames));
    if (tracksRead)
        putNumber(dvx_r[0], roundSize(r->audioMo));
    // Refused tracks or media give no bitrate, nothing that follows, and no scroll-bar
    // figures set from the bitrate before.
    if (!tracksRead || !r->bitrateKbps || !r->videoMo) {
        platform::clearAnswers({dvx_r[5], dvx_r[6]});
        return;
    }
    putNumber(dvx_r[1], roundSize(*r->videoMo));
    putNumber(dvx_r[2], roundSize(r->audioMo + *r->videoMo));
    put(dvx_r[4], QString::number(*r->bitrateKbps));
    if (!platform::writeInput(dvx_hs, *r->bitrateKbps)) {
        platform::clearAnswers({dvx_r[5], dvx_r[6]});
        return;
    }
    scrollStep();
    if (r->ranges)
        for (const FrameRange& fr : *r->ranges)
            dvx_sf->addItem(QString::fromStdString(rangeText(fr)));
}

void divx::durationPartsChanged()
{
    const auto parts = platform::readInputs<3>({dvx_dh, dvx_dm, dvx_ds});
    const double total = parts ? durationFromParts((*parts)[0], (*parts)[1], (*parts)[2]) : NAN;
    const Writing writing(m_writing);
    if (!std::isfinite(total) || !platform::writeInput(dvx_dt, platform::fmt(total))) {
        // No duration: the parts stay as typed, and nothing they fed is left.
        dvx_dt->clear();
        clearDurationAnswers();
        return;
    }
    compute(false);
}

void divx::scrollStep()
{
    const Writing writing(m_writing);
    const int b = dvx_hs->value();
    // The size at the scroll bar's bitrate needs the duration: none without it.
    const auto minutes = platform::readInput(dvx_dt);
    if (!minutes) {
        platform::clearAnswers({dvx_r[5], dvx_r[6]});
        return;
    }
    put(dvx_r[5], QString::number(b));
    putNumber(dvx_r[6], roundSize(videoSizeMo(60.0 * *minutes, b, divx45())));
}

void divx::heightStep()
{
    const Writing writing(m_writing);
    const auto width = listInput(dvx_w, kWidth);
    const auto aspect = listInput(dvx_as, kAspect);
    const auto h = width && aspect ? pictureHeight(*width, *aspect) : std::nullopt;
    if (!h) {
        platform::clearAnswers({dvx_h1, dvx_h2});
        return;
    }
    put(dvx_h1, QString::number(h->height));
    put(dvx_h2, QString::number(h->height16));
}

void divx::unitStep(int unit)
{
    const Writing writing(m_writing);
    const auto value = platform::readInput(dvx_tc[static_cast<std::size_t>(unit)]);
    auto sizes = value ? sizeInUnits(unit, *value) : std::array<double, 4>{NAN, NAN, NAN, NAN};
    for (double v : sizes)
        if (!std::isfinite(v))
            sizes.fill(NAN);  // no size in one unit: none in the others either
    for (int i = 0; i < 4; ++i)
        if (i != unit) {
            QLineEdit* box = dvx_tc[static_cast<std::size_t>(i)];
            if (!std::isfinite(sizes[static_cast<std::size_t>(i)])
                || !platform::writeInput(box, platform::fmt(sizes[static_cast<std::size_t>(i)])))
                box->clear();
        }
}

bool divx::eventFilter(QObject* watched, QEvent* event)
{
    // A unit box receiving the focus selects its whole text (after the click has placed the cursor).
    if (event->type() == QEvent::FocusIn)
        if (auto* e = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, e, &QLineEdit::selectAll);
    return shell::ToolWindow::eventFilter(watched, event);
}

}  // namespace calculator
