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
#include "platform/ui/qt_helpers.h"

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

// A list entry's leading number; an entry that does not start with a number is absent.
std::optional<double> entryNumber(const QComboBox* c)
{
    return platform::leadingNumberOf(c->currentText().toStdString(), true);
}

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
}

bool divx::divx45() const { return dvx[1]->isChecked(); }

void divx::clearDurationAnswers(bool withParts)
{
    const Writing writing(m_writing);
    platform::clearAnswers({dvx_r[0], dvx_r[1], dvx_r[2], dvx_r[3], dvx_r[4], dvx_sf, dvx_r[6]});
    if (withParts)
        platform::clearAnswers({dvx_dh, dvx_dm, dvx_ds});
}

void divx::compute()
{
    const Writing writing(m_writing);
    // A duration that does not read, or below 0: no answer, and no hours, minutes, seconds.
    const auto minutes = platform::readLocale(dvx_dt->text());
    if (!minutes || !(*minutes >= 0)) {
        clearDurationAnswers(true);
        return;
    }
    if (dvx_cd[0]->currentText().isEmpty())
        dvx_cd[0]->setEditText(QStringLiteral("1"));
    if (dvx_cd[1]->currentText().isEmpty())
        dvx_cd[1]->setEditText(dvx_cd[1]->itemText(0));
    if (dvx_fps->currentText().isEmpty())
        dvx_fps->setCurrentIndex(0);

    BitrateInput in;
    in.durationMin = *minutes;
    // A rate or a track that is not a number gives nothing of what it feeds; an empty track
    // is absent.
    const auto fps = entryNumber(dvx_fps);
    in.fps = fps.value_or(0);
    bool tracksRead = true;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto kbps = dvx_pa[k]->currentText().trimmed().isEmpty() ? std::optional(0.0) : entryNumber(dvx_pa[k]);
        tracksRead = tracksRead && kbps;
        in.trackKbps[k] = kbps.value_or(0);
    }
    in.divx45 = divx45();
    // A count that is not a whole number counts as unreadable.
    const auto count = platform::readLocale(dvx_cd[0]->currentText());
    in.mediaCount = count && *count == std::floor(*count) && std::fabs(*count) <= kMaxMediaCount
                        ? static_cast<int>(*count)
                        : 0;
    in.mediaSizeMo = platform::readLocale(dvx_cd[1]->currentText()).value_or(0);

    const auto r = computeBitrate(in);
    if (!r) {
        clearDurationAnswers(true);
        return;
    }
    put(dvx_dh, QString::number(r->parts.hours));
    put(dvx_dm, QString::number(r->parts.minutes));
    put(dvx_ds, QString::number(r->parts.seconds));
    scrollStep();
    platform::clearAnswers({dvx_r[0], dvx_r[1], dvx_r[2], dvx_r[3], dvx_r[4], dvx_sf});
    if (fps)
        put(dvx_r[3], QString::number(r->frames));
    if (!tracksRead)
        return;
    putNumber(dvx_r[0], roundSize(r->audioMo));
    // A zero duration, or media that do not read, give no bitrate and nothing that follows.
    if (!r->bitrateKbps || !r->videoMo)
        return;
    putNumber(dvx_r[1], roundSize(*r->videoMo));
    putNumber(dvx_r[2], roundSize(r->audioMo + *r->videoMo));
    put(dvx_r[4], QString::number(*r->bitrateKbps));
    dvx_hs->setValue(*r->bitrateKbps);
    scrollStep();
    if (r->ranges && fps)
        for (const FrameRange& fr : *r->ranges)
            dvx_sf->addItem(QString::fromStdString(rangeText(fr)));
}

void divx::durationPartsChanged()
{
    const auto hours = platform::readLocale(dvx_dh->text());
    const auto minutes = platform::readLocale(dvx_dm->text());
    // Seconds by their leading number; an empty box counts as 0.
    const auto seconds = dvx_ds->text().trimmed().isEmpty()
                             ? std::optional(0.0)
                             : platform::leadingNumberOf(dvx_ds->text().toStdString(), true);
    const double total = hours && minutes && seconds ? durationFromParts(*hours, *minutes, *seconds) : NAN;
    const Writing writing(m_writing);
    if (!std::isfinite(total)) {
        // No duration: the parts stay as typed, and nothing they fed is left.
        dvx_dt->clear();
        clearDurationAnswers();
        return;
    }
    put(dvx_dt, platform::fmt(total));
    compute();
}

void divx::scrollStep()
{
    const Writing writing(m_writing);
    const int b = dvx_hs->value();
    put(dvx_r[5], QString::number(b));
    const auto minutes = platform::readLocale(dvx_dt->text());
    if (minutes && *minutes >= 0)
        putNumber(dvx_r[6], roundSize(videoSizeMo(60.0 * *minutes, b, divx45())));
    else
        dvx_r[6]->clear();
}

void divx::heightStep()
{
    const Writing writing(m_writing);
    const auto width = entryNumber(dvx_w);
    const auto aspect = entryNumber(dvx_as);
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
    const auto value = platform::readLocale(dvx_tc[static_cast<std::size_t>(unit)]->text());
    auto sizes = value ? sizeInUnits(unit, *value) : std::array<double, 4>{NAN, NAN, NAN, NAN};
    for (double v : sizes)
        if (!std::isfinite(v))
            sizes.fill(NAN);  // no size in one unit: none in the others either
    for (int i = 0; i < 4; ++i)
        if (i != unit) {
            QLineEdit* box = dvx_tc[static_cast<std::size_t>(i)];
            if (std::isfinite(sizes[static_cast<std::size_t>(i)]))
                put(box, platform::fmt(sizes[static_cast<std::size_t>(i)]));
            else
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
