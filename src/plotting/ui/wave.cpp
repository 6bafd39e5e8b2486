/*
 * Builds the wave viewer: a field listing, a row readout, an open button, a scale button, a gain
 * scroll bar, three channel options and a canvas. Opening a file stores the WavFile and its path
 * and draws the chosen channel. Every draw clears the canvas, does nothing without a file, and
 * passes the canvas size, channel and gain to drawWave, unitDraw or drawDifference. drawSegments
 * paints the returned segments and writes the returned rows into r1 separated by ";".
 */
#include "plotting/ui/wave.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/qt_helpers.h"
#include "plotting/wave_drawing.h"
#include "plotting/ui/wav_dialog.h"
#include "shell/ui/app_state.h"

namespace plotting {

wave::wave(QWidget* parent)
    : ToolWindow(QStringLiteral("wave"), QStringLiteral("Wave viewer"), shell::FormFlag::None, parent)
{
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setProperty("tag", QStringLiteral("non"));  // field names and values
    List1->setStyleSheet(QStringLiteral("QListWidget { background: white; }"));
    platform::setGeometryTwips(List1, 60, 90, 4755, 2010);

    r1 = new QPlainTextEdit(this);
    r1->setObjectName(QStringLiteral("r1"));
    r1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::setGeometryTwips(r1, 8940, 90, 4635, 2010);

    Command3 = new QPushButton(QStringLiteral("Ouvrir..."), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    platform::setGeometryTwips(Command3, 5400, 720, 1215, 300);
    Command1 = new QPushButton(QStringLiteral("Échelle 1"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    platform::setGeometryTwips(Command1, 5400, 1200, 1215, 300);

    // Positions 1..20, starting at 11; pg_Scroll turns the position into a gain with waveGain.
    pg = new QScrollBar(Qt::Vertical, this);
    pg->setObjectName(QStringLiteral("pg"));
    pg->setRange(1, 20);
    pg->setValue(11);
    platform::setGeometryTwips(pg, 6780, 570, 255, 1095);

    const char* const captions[3] = {"Canal 0", "Canal 1", "Canal 1-0"};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(captions[i]), this);
        o->setObjectName(QStringLiteral("canal"));
        o->setProperty("index", i);
        QFont bold = o->font();
        bold.setBold(true);
        o->setFont(bold);
        platform::setGeometryTwips(o, 7260, 750 + 240 * i, 1560, 240);
        canal[static_cast<std::size_t>(i)] = o;
    }
    // Channel 0 is checked before the toggled connections. Otherwise canal_Click would draw on
    // Picture1, which is only created below. The three options share a parent, so Qt keeps only
    // one of them checked.
    canal[0]->setChecked(true);
    // On the state, so that a keyboard or an accessibility tool choosing a channel draws it.
    for (QRadioButton* o : canal)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                canal_Click();
        });

    Picture1 = new platform::Canvas(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    platform::setGeometryTwips(Picture1, 60, 2280, 13515, 6075);
    Picture1->setBackColour(0x404040);
    Picture1->setForeColour(0x00FF00);
    Picture1->setScaleMode(platform::ScaleMode::Pixels);

    platform::declareInput(pg, platform::InputRule::whole(platform::Domain::wholeRange(1, 20)));
    platform::declareAnswerBoxes({r1});

    connect(Command3, &QPushButton::clicked, this, &wave::Command3_Click);
    // "Échelle 1" draws with unitDraw from offset 0.
    connect(Command1, &QPushButton::clicked, this, [this] { UnitDraw(0); });
    // sliderMoved fires while the thumb is dragged.
    connect(pg, &QScrollBar::sliderMoved, this, &wave::pg_Scroll);

    setFixedSize(platform::twipsToPixels(13695), platform::twipsToPixels(8445));
}

wave::~wave() = default;

void wave::Command3_Click()
{
    const QString path = choose_wav_file(this, shell::traduit(QStringLiteral("Ouvrir fichier wave")));
    if (path.isEmpty())
        return;  // cancelled: nothing changes
    open_file(path);
}

// On a failed open, open_wav_file has already shown the message. The previous file, listing and
// picture stay as they were, and the result is false. On success the file, path, listing and
// picture are all replaced.
bool wave::open_file(const QString& path)
{
    auto wav = open_wav_file(this, path);
    if (!wav)
        return false;
    m_wav = std::move(wav);
    wav_path = path;
    List1->clear();
    for (const std::string& line : m_wav->listing(shell::traduit(this, QStringLiteral("Octets")).toStdString()))
        List1->addItem(QString::fromStdString(line));
    DrawWave();
    return true;
}

// Shows a wait cursor while painting the segments. Each row becomes text, and r1 receives them
// joined by ";".
void wave::drawSegments(const WaveDrawing& d)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(d.rows.size()));
    for (const WaveSegment& s : d.segments)
        Picture1->line(s.x0, s.row0, s.x1, s.row1, s.colour);
    for (int row : d.rows)
        rows << QString::number(row);
    r1->setPlainText(rows.join(QLatin1Char(';')));
    QApplication::restoreOverrideCursor();
}

// The canvas is cleared first, so it is left blank when no file is loaded.
void wave::DrawWave()
{
    Picture1->cls();
    if (wav_path.isEmpty() || !m_wav)
        return;
    const QSize size = Picture1->outerSize();
    drawSegments(drawWave(*m_wav, channel, gain, size.width(), size.height()));
}

void wave::UnitDraw(long long offset)
{
    Picture1->cls();
    if (wav_path.isEmpty() || !m_wav)
        return;
    const QSize size = Picture1->outerSize();
    drawSegments(unitDraw(*m_wav, channel, offset, gain, size.width(), size.height()));
}

void wave::DrawDifference()
{
    Picture1->cls();
    if (wav_path.isEmpty() || !m_wav)
        return;
    const QSize size = Picture1->outerSize();
    drawSegments(drawDifference(*m_wav, channel, gain, size.width(), size.height()));
}

// "Canal 1-0" leaves channel as the last single channel chosen and draws the difference with it.
void wave::canal_Click()
{
    if (canal[0]->isChecked()) {
        channel = 0;
        DrawWave();
    } else if (canal[1]->isChecked()) {
        channel = 1;
        DrawWave();
    } else if (canal[2]->isChecked()) {
        DrawDifference();
    }
}

// The new gain is applied at once through DrawWave on the current channel.
void wave::pg_Scroll(int value)
{
    gain = waveGain(value);
    DrawWave();
}

}  // namespace plotting
