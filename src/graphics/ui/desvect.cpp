/*
 * A vector drawing editor. A settings bar names the drawing and sets the canvas size, back colour
 * and background picture. A side panel creates labels, lines and shapes and edits the selected one
 * through property rows, and a scrolling canvas shows the result. The editor object m_editor holds
 * the object pools, the kind and index selected, and the creation, drag and blinking state;
 * widgets pass it presses, moves and row texts, then redraw from its pools. Labels are one
 * DrawingLabel widget per slot, while lines and shapes go to the canvas as element lists rebuilt
 * whole by showElements. A 300 ms timer runs the editor's tick and copies each label slot's
 * visibility back to its widget; drawings are saved to a file named from the Image Id and loaded
 * from it when that box loses focus.
 */
#include "graphics/ui/desvect.h"

#include <fstream>
#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVariant>

#include "graphics/drawing_file.h"
#include "graphics/ui/palette_couleurs.h"
#include "platform/numtext.h"
#include "platform/textfile.h"
#include "platform/ui/canvas.h"
#include "platform/ui/declared_inputs.h"
#include "platform/ui/font_family_box.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/services.h"
#include "shell/ui/app_state.h"

namespace graphics {

namespace {

// A drawing is 0 to a million twips wide and high.
const platform::Domain kCanvasSizes{0.0, 1e6, false, true, false};

// Border of the canvas in pixels on each side; Auto Size adds it twice to the picture's size.
constexpr int kCanvasBorderPx = 2;
// Property panel, in twips: a caption of 1350 and a box in each of its two columns.
constexpr int kPropertyBoxW = 2640;
// One property column: a caption slot of 1380 twips (1350 plus a gap), the box, and 120 between
// columns, so 1380 + 2640 + 120 = 4140 twips.
constexpr int kPropertyColumnW = 1380 + kPropertyBoxW + 120;
// Two columns between margins of 60: 60 + 4140 + 1380 + 2640 + 60 = 8280 twips wide.
constexpr int kSidePanelW = 60 + kPropertyColumnW + 1380 + kPropertyBoxW + 60;

using platform::placed;

// A caption 255 twips high at the given place, owned by its parent widget, which deletes it.
QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width)
{
    auto* l = new QLabel(text, parent);
    platform::setGeometryTwips(l, left, top, width, 255);
    return l;
}

// Any value other than 0 and 2 to 6 draws solid, so 1 and, say, 7 both give Solid.
platform::LineStyle lineStyle(int borderStyle)
{
    // Border styles: 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
    switch (borderStyle) {
    case 0: return platform::LineStyle::Invisible;
    case 2: return platform::LineStyle::Dash;
    case 3: return platform::LineStyle::Dot;
    case 4: return platform::LineStyle::DashDot;
    case 5: return platform::LineStyle::DashDotDot;
    case 6: return platform::LineStyle::InsideSolid;
    default: return platform::LineStyle::Solid;
    }
}

using platform::fromView;

}  // namespace

// Every drawing label is named "b" and tells its slot by the "index" property. It starts hidden
// until showLabel places it, and wraps plain text from its top-left corner.
DrawingLabel::DrawingLabel(platform::Canvas* canvas, int index) : QLabel(canvas), m_canvas(canvas), m_index(index)
{
    setObjectName(QStringLiteral("b"));
    setProperty("index", index);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    hide();
}

// Maps a point in the label to the canvas's own coordinates. It goes first into the canvas widget,
// then loses the canvas frame's offset, so fromPixels measures from the canvas contents.
QPointF DrawingLabel::canvasPoint(const QPointF& local) const
{
    const QPointF inCanvas = mapTo(m_canvas, local) - QPointF(m_canvas->contentsRect().topLeft());
    return m_canvas->fromPixels(inCanvas);
}

// A press carries the slot index so the window knows which label was hit. Moves and releases carry
// no index; labelMove works on the editor's selection instead.
void DrawingLabel::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = canvasPoint(event->position());
    emit pressed(m_index, at.x(), at.y());
}

void DrawingLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = canvasPoint(event->position());
    emit moved(at.x(), at.y());
}

void DrawingLabel::mouseReleaseEvent(QMouseEvent*) { emit released(); }

desvect::desvect(QWidget* parent)
    : shell::ToolWindow(QStringLiteral("desvect"), QStringLiteral("Dessin Vectoriel"), {}, parent)
{
    setFixedSize(platform::twipsToPixels(17520), platform::twipsToPixels(11640));

    // Settings panel.
    Picture3 = placed<QWidget>(this, "Picture3", 0, 0, 16200, 1080);
    caption(Picture3, QStringLiteral("Image Id"), 60, 90, 900);
    id = placed<QLineEdit>(Picture3, "id", 960, 60, 3000, 315);
    id->setMaxLength(50);
    caption(Picture3, QStringLiteral("Width"), 4080, 90, 600);
    w = placed<QLineEdit>(Picture3, "w", 4700, 60, 900, 315);
    // Each caption as wide as its text and a little more, so that it stands clear of its box.
    caption(Picture3, QStringLiteral("Height"), 5700, 90, 660);
    h = placed<QLineEdit>(Picture3, "h", 6380, 60, 900, 315);
    caption(Picture3, QStringLiteral("BackColor"), 7400, 90, 960);
    bc = placed<QLineEdit>(Picture3, "bc", 8400, 60, 1200, 315);
    caption(Picture3, QStringLiteral("Picture"), 60, 570, 900);
    p = placed<QLineEdit>(Picture3, "p", 960, 540, 7300, 315);
    vas = placed<QCheckBox>(Picture3, "vas", 8760, 540, 1400, 315);
    vas->setText(QStringLiteral("Auto Size"));
    lxy = placed<QLabel>(Picture3, "lxy", 10300, 570, 2400, 255);
    lxy->setText(QStringLiteral("10000-10000"));
    lxy->setProperty("tag", QStringLiteral("non"));  // the pointer's coordinates

    // Side panel.
    Picture1 = placed<QWidget>(this, "Picture1", 0, 1140, kSidePanelW, 10440);
    caption(Picture1, QStringLiteral("Nouvel Objet"), 60, 0, 2400);
    caption(Picture1, QStringLiteral("Sélection"), 60, 720, 2400);
    // The three radio buttons share the name "os" and are told apart by their index. Their order
    // matches ObjectKind: 0 Label, 1 Line, 2 Shape, which the toggled handler relies on when it
    // casts k to ObjectKind.
    os[0] = placed<QRadioButton>(Picture1, "os", 60, 990, 1100, 285, 0);
    os[1] = placed<QRadioButton>(Picture1, "os", 1200, 990, 1100, 285, 1);
    os[2] = placed<QRadioButton>(Picture1, "os", 2340, 990, 1100, 285, 2);
    os[0]->setText(QStringLiteral("Label"));
    os[1]->setText(QStringLiteral("Ligne"));
    os[2]->setText(QStringLiteral("Forme"));
    // Index of the selected object within the chosen kind; it starts at 0, label 0.
    ns = placed<QLineEdit>(Picture1, "ns", 3480, 960, 660, 315);
    ns->setText(QStringLiteral("0"));

    struct ButtonPlace {
        QWidget* parent;
        const char* caption;
        int left, top, width, height;
    };
    // Ten buttons, all named "Command1" and numbered by position. command() dispatches on that
    // number, so this order must match its switch: index 4 (side Enreg) and 5 (bar Enreg) both
    // save, 6 deletes the drawing, 9 copies.
    const ButtonPlace buttons[10] = {
        {Picture1, "Label", 60, 270, 1000, 345},   {Picture1, "Ligne", 1120, 270, 1000, 345},
        {Picture1, "Forme", 2180, 270, 1000, 345}, {Picture1, "Suppr", 60, 1380, 1300, 345},
        {Picture1, "Enreg", 1420, 1380, 1300, 345}, {Picture3, "Enreg", 9740, 60, 900, 315},
        {Picture3, "Suppr", 10700, 60, 900, 315},  {Picture3, "?", 8320, 540, 375, 315},
        {Picture3, "CLS", 11660, 60, 900, 315},    {this, "Copie", 16260, 300, 1140, 480},
    };
    for (int i = 0; i < 10; ++i) {
        const ButtonPlace& bp = buttons[i];
        auto* button = placed<QPushButton>(bp.parent, "Command1", bp.left, bp.top, bp.width, bp.height, i);
        button->setText(QString::fromUtf8(bp.caption));
        Command1[static_cast<std::size_t>(i)] = button;
        connect(button, &QPushButton::clicked, this, [this, i] { command(i); });
    }

    // Property panel.
    // Two columns of twelve rows; the palette opens below them. The boxes are wide enough
    // for the longest list entries ("1 - (Default) Transparent", the font names).
    prp = placed<QWidget>(Picture1, "prp", 0, 1860, kSidePanelW, 4200);
    for (int r = 0; r < kPropertyRows; ++r) {
        const auto k = static_cast<std::size_t>(r);
        // Rows 0 to 11 fill the left column and rows from 12 the right. For example, row 13 sits
        // at left 60 + 4140 = 4200 and top (13 % 12) * 345 = 345.
        const int left = r < 12 ? 60 : 60 + kPropertyColumnW, top = (r % 12) * 345;
        lp[k] = placed<QLabel>(prp, "lp", left, top + 30, 1350, 285, r);
        lp[k]->setText(QString::fromLatin1(rowCaption(r)));
        if (isColourRow(r))
            lp[k]->setProperty("tag", QStringLiteral("c"));
        if (isListRow(r)) {
            // List rows get a combo box, and the font row a font-family box. Each row fills either
            // cp or tp, never both; later code picks the box by testing tp for null.
            cp[k] = r == kRowFontName ? placed<platform::FontFamilyBox>(prp, "cp", left + 1380, top, kPropertyBoxW, 315, r)
                                      : placed<QComboBox>(prp, "cp", left + 1380, top, kPropertyBoxW, 315, r);
            // Editable without insertion: the user may type a value that is not an entry, and
            // typing never adds it to the list.
            cp[k]->setEditable(true);
            cp[k]->setInsertPolicy(QComboBox::NoInsert);
            connect(cp[k], &QComboBox::currentTextChanged, this, [this, r] { applyRow(r); });
        } else {
            tp[k] = placed<QLineEdit>(prp, "tp", left + 1380, top, kPropertyBoxW, 315, r);
            // The property boxes follow the selected object: never restored nor stored.
            tp[k]->setProperty("norestore", true);
            tp[k]->setProperty("nosave", true);
            // The filter opens the palette when this box takes focus, if it is a colour row.
            tp[k]->installEventFilter(this);
            connect(tp[k], &QLineEdit::textChanged, this, [this, r] { applyRow(r); });
        }
    }
    cp[kRowFontName]->setProperty("tag", QStringLiteral("non"));

    // Palette, shown over the lower part of the side panel.
    pclr = new palette_couleurs(Picture1, 0);
    pclr->setAutoFillBackground(true);
    Command5 = placed<QPushButton>(pclr, "Command5", 3015, 0, 300, 255);
    Command5->setText(QStringLiteral("x"));
    pclr->move(platform::twipsToPixels(60), Picture1->height() - pclr->height() - platform::twipsToPixels(100));
    pclr->hide();
    pclr->raise();

    // Canvas.
    scroll = placed<QScrollArea>(this, "scroll", kSidePanelW + 60, 1140, 17460 - kSidePanelW - 60, 10440);
    // The canvas gets its owner when the scroll area takes it as its widget. Mouse tracking lets
    // moves reach canvasMove, and the pointer readout, without a button held down.
    Picture2 = new platform::Canvas();
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setMouseTracking(true);
    scroll->setWidget(Picture2);
    // One hidden label per drawing slot; widget i shows entry i of the editor's label pool.
    for (int i = 0; i < kDrawingSlots; ++i) {
        auto* label = new DrawingLabel(Picture2, i);
        b[static_cast<std::size_t>(i)] = label;
        connect(label, &DrawingLabel::pressed, this, &desvect::labelDown);
        connect(label, &DrawingLabel::moved, this, &desvect::labelMove);
        connect(label, &DrawingLabel::released, this, [this] { m_editor.releaseOnLabel(); });
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);

    // Used to check font names against the installed families, both by the property rows and by
    // records applied from a file.
    m_editor.fontExists = [](const std::string& name) { return QFontDatabase::hasFamily(fromView(name)); };

    // Load: reset, lists, palette.
    init();
    remp_combos();
    m_editor.en_creation = false;
    pclr->remp_cl();

    connect(Picture2, &platform::Canvas::mouseDown, this, [this](int, int, double x, double y) { canvasDown(x, y); });
    connect(Picture2, &platform::Canvas::mouseMove, this, [this](int, int, double x, double y) { canvasMove(x, y); });
    connect(Picture2, &platform::Canvas::mouseUp, this, [this] { m_editor.releaseOnCanvas(); });
    // The drawing's size and colour change the canvas in place: a refused value leaves the
    // drawing as it is.
    platform::declareInput(w, platform::InputRule::real(kCanvasSizes))->changesInPlace();
    platform::declareInput(h, platform::InputRule::real(kCanvasSizes))->changesInPlace();
    // The colour box takes any signed 32-bit whole number. colourChange then ignores the numbers
    // colourFromNumber refuses.
    platform::declareInput(bc, platform::InputRule::whole(platform::Domain::wholeRange(-2147483648.0, 2147483647.0)))
        ->changesInPlace();
    platform::declareText(id, platform::InputKind::Text);
    platform::declareText(p, platform::InputKind::Text);
    // The selected object's index, blank after a deletion when nothing is selected; the blinking
    // of the selected object reads it at each tick.
    platform::declareInput(ns, kSelectionRule)->readByTicks();
    // A property row takes what the selected kind of object takes, its whole text read at each
    // change; a text it refuses leaves the object as it was. The panel is enabled only with an
    // object selected, which a window test makes for each kind.
    for (int r = 0; r < kPropertyRows; ++r) {
        const auto k = static_cast<std::size_t>(r);
        // A row's text is checked as the selected kind would take it, after rowValue's reading of
        // that text, with the font check for the font row.
        const auto takes = [this, r](const QString& t) {
            return rowTakes(m_editor.kind, r, rowValue(r, t).toStdString(), m_editor.fontExists);
        };
        auto* d = tp[k] ? platform::declareText(tp[k], platform::InputKind::Text, takes)
                        : platform::declareText(cp[k], platform::InputKind::Text, takes);
        d->changesInPlace()->coveredBy("DesvectWindowTest.EveryPropertyRowTakesAndRefusesAsDeclared");
    }
    declareRowSamples();
    connect(w, &QLineEdit::textChanged, this, &desvect::sizeChange);
    connect(h, &QLineEdit::textChanged, this, &desvect::sizeChange);
    connect(bc, &QLineEdit::textChanged, this, &desvect::colourChange);
    connect(p, &QLineEdit::textChanged, this, &desvect::loadPicture);
    connect(vas, &QCheckBox::toggled, this, &desvect::loadPicture);
    // A blank or unreadable index clears the selection, and the panel disables.
    connect(ns, &QLineEdit::textChanged, this, [this] {
        const auto index = platform::readInput(ns);
        m_editor.selected = index ? std::optional<int>(static_cast<int>(*index)) : std::nullopt;
        panelFollowsSelection();
    });
    for (int k = 0; k < 3; ++k)
        connect(os[static_cast<std::size_t>(k)], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                m_editor.kind = static_cast<ObjectKind>(k);
            panelFollowsSelection();
        });
    connect(pclr, &palette_couleurs::clicked, this, &desvect::paletteClick);
    connect(Command5, &QPushButton::clicked, pclr, &QWidget::hide);
    connect(Timer1, &QTimer::timeout, this, &desvect::tick);
    // These filters do three things. bc opens the palette on focus, id loads its drawing when it
    // loses focus, and a press on ns starts the blinking.
    id->installEventFilter(this);
    bc->installEventFilter(this);
    ns->installEventFilter(this);
    // The timer runs from construction until onUnload stops it.
    Timer1->start();
}

// Two values of each row that every kind it applies to takes and draws differently, beside the
// rows that make them show (a fill colour needs a solid fill); the rows holding numbers name the
// values they take. A caption is free text.
void desvect::declareRowSamples()
{
    using platform::Domain;
    using platform::InputRule;
    // The declaration of a row's box, whichever of tp or cp holds it.
    const auto row = [this](int r) {
        const auto k = static_cast<std::size_t>(r);
        return platform::declarationOf(tp[k] ? static_cast<QWidget*>(tp[k]) : cp[k]);
    };
    const auto box = [this](int r) {
        const auto k = static_cast<std::size_t>(r);
        return tp[k] ? static_cast<QWidget*>(tp[k]) : cp[k];
    };
    // All four colour rows get the same two distinct colour numbers.
    for (int r : {kRowBackColor, kRowBorderColor, kRowFillColor, kRowForeColor})
        row(r)->samples(QStringLiteral("255"), QStringLiteral("65280"));
    // A back colour shows only with back style 1, as showLabel fills the background only then. So
    // its samples come with style 1, and the back style samples come with a colour set.
    row(kRowBackColor)->withOthers({{box(kRowBackStyle), QStringLiteral("1")}});
    row(kRowBackStyle)->samples(QStringLiteral("1"), QStringLiteral("0"))->withOthers({{box(kRowBackColor), QStringLiteral("255")}});
    row(kRowFillColor)->withOthers({{box(kRowFillStyle), QStringLiteral("0")}});
    row(kRowFillStyle)->samples(QStringLiteral("0"), QStringLiteral("6"));
    row(kRowBorderStyle)->samples(QStringLiteral("1"), QStringLiteral("0"));
    row(kRowShape)->samples(QStringLiteral("2"), QStringLiteral("0"));
    row(kRowBorderWidth)->samples(QStringLiteral("3"), QStringLiteral("1"))->holdsNumbers(InputRule::whole(Domain::wholeRange(1, 8192)));
    for (int r : {kRowHeight, kRowWidth})
        row(r)->samples(QStringLiteral("900"), QStringLiteral("600"))->holdsNumbers(InputRule::real(Domain::nonNegative()));
    for (int r : {kRowLeft, kRowTop, kRowX1, kRowX2, kRowY1, kRowY2})
        row(r)->samples(QStringLiteral("300"), QStringLiteral("600"))->holdsNumbers(InputRule::real());
    row(kRowFontSize)->samples(QStringLiteral("12"), QStringLiteral("20"))->holdsNumbers(InputRule::real(Domain{0, 2048, true, false, false}));
    for (int r : {kRowFontBold, kRowFontItalic, kRowFontStrikethru, kRowFontUnderline})
        row(r)->samples(QStringLiteral("True"), QStringLiteral("False"));
    // Two fonts that look different: the usual and the fixed-width one where they differ.
    QStringList fonts{QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(),
                      QFontDatabase::systemFont(QFontDatabase::FixedFont).family()};
    fonts << platform::fontFamilies();
    fonts.removeDuplicates();
    fonts.removeIf([](const QString& f) { return !QFontDatabase::hasFamily(f); });
    if (fonts.size() >= 2)
        row(kRowFontName)->samples(fonts[0], fonts[1]);
}

void desvect::onUnload() { Timer1->stop(); }

// Focus on the canvas colour box opens the palette for it (row -1). Focus on a colour row's box
// opens it for that row.
bool desvect::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == bc)
            openPalette(-1);
        for (int r = 0; r < kPropertyRows; ++r)
            if (watched == tp[static_cast<std::size_t>(r)] && isColourRow(r))
                openPalette(r);
    } else if (event->type() == QEvent::FocusOut && watched == id) {
        // Leaving the box, not the window: switching to another program reloads nothing.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            loadDrawing();
    } else if (event->type() == QEvent::MouseButtonPress && watched == ns) {
        m_editor.clignote = true;
    }
    return shell::ToolWindow::eventFilter(watched, event);
}

// ---- Buttons ----

void desvect::command(int index)
{
    // Every button stops the blinking first; index 9, or any index past the switch, copies the
    // picture.
    m_editor.clignote = false;
    switch (index) {
    case 0: create(ObjectKind::Label); break;
    case 1: create(ObjectKind::Line); break;
    case 2: create(ObjectKind::Shape); break;
    case 3: deleteObject(); break;
    case 4:
    case 5: enreg_obj(); break;
    case 6: deleteDrawing(); break;
    case 7: choosePicture(); break;
    case 8: init(); break;
    default: copyPicture(); break;
    }
}

void desvect::create(ObjectKind kind)
{
    // When the editor returns no index, nothing is redrawn and the selection controls stay as they
    // were.
    const auto index = m_editor.create(kind);
    if (!index)
        return;
    showObject(kind, *index);
    showSelection();
}

void desvect::deleteObject()
{
    // Kind and index are read before the deletion so that the freed slot is redrawn from its new
    // state. ns is then blanked with its signal blocked, so the emptied selection is not read back
    // from it, and the panel disables.
    const ObjectKind kind = m_editor.kind;
    const auto index = m_editor.selected;
    m_editor.deleteSelected();
    if (index)
        showObject(kind, *index);
    {
        const QSignalBlocker block(ns);
        ns->clear();
    }
    panelFollowsSelection();
}

void desvect::panelFollowsSelection()
{
    // The rows edit the selected object: with none, or a free slot, there is nothing to edit.
    prp->setEnabled(m_editor.selected && m_editor.pools.inUse(m_editor.kind, *m_editor.selected));
}

void desvect::init()
{
    // Resets the editor and drops the picture. It then turns Auto Size off and gives the canvas
    // 10000 by 10000 twips.
    m_editor.init();
    Picture2->setPicture(QImage());
    m_autoSize = false;
    resizeCanvas(10000, 10000);
    {
        // w and h show the new size with their signals blocked, so sizeChange does not resize a
        // second time.
        const QSignalBlocker bw(w), bh(h);
        w->setText(platform::fmt(m_canvasWidth));
        h->setText(platform::fmt(m_canvasHeight));
    }
    Picture2->cls();
    {
        const QSignalBlocker block(ns);
        ns->setText(QStringLiteral("0"));
    }
    // Label kind and index 0 are selected again, as after construction.
    os[0]->setChecked(true);
    remp_bstyle();
    // The emptied rows were applied to label 0 by the editor's reset.
    for (int r = 0; r < kPropertyRows; ++r)
        setRowText(r, QString());
    {
        // The picture is gone already: nothing to load again.
        const QSignalBlocker bp(p), bb(bc), bv(vas);
        p->clear();
        bc->clear();
        vas->setChecked(false);
    }
    showAllObjects();
    panelFollowsSelection();
}

void desvect::choosePicture()
{
    // The dialog opens in the current picture's folder, or in the application folder when p is
    // blank. An accepted file goes into p, whose change handler loads it.
    QFileDialog dialog(this, QString(), QFileInfo(p->text().trimmed()).absolutePath());
    dialog.setObjectName(QStringLiteral("cmd"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(shell::traduit(QStringLiteral("Fichiers images ")) + QStringLiteral("(*)"));
    if (p->text().trimmed().isEmpty())
        dialog.setDirectory(shell::app_path());
    int result = QDialog::Rejected;
    platform::markOwnDialog(this, [&] { result = dialog.exec(); });
    // A cancelled dialog keeps the picture.
    if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        p->setText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

void desvect::copyPicture()
{
    // Objects hidden by the blinking are shown before the grab.
    m_editor.showAll();
    showAllObjects();
    platform::CopyEntirePicture(*Picture2);
}

// ---- Drawing files ----

void desvect::enreg_obj()
{
    // drawingFileName may refuse the id. Then nothing is written, and the message names the file
    // as "drw_" followed by the trimmed id.
    const auto name = drawingFileName(id->text().toStdString());
    const QString shown = QStringLiteral("drw_") + id->text().trimmed();
    DrawingHeader header;
    header.id = id->text().toStdString();
    header.backColor = m_canvasColour;
    header.autoSize = vas->isChecked();
    // Width and height are stored as floats, so fractions of a twip may come back rounded when
    // loaded.
    header.width = static_cast<float>(m_canvasWidth);
    header.height = static_cast<float>(m_canvasHeight);
    header.picture = p->text().toStdString();
    // The whole file is written atomically; a refused name and a failed write show the same
    // message.
    if (!name || !platform::writeFileAtomic(shell::app_file(fromView(*name)), writeDrawing(header, m_editor.pools)))
        platform::messageBox(this, shell::traduit(QStringLiteral("Impossible d'écrire le fichier %1")).arg(shown));
}

void desvect::deleteDrawing()
{
    const auto name = drawingFileName(id->text().toStdString());
    // A drawing is deleted by writing its file empty, not by removing it. The reset runs only when
    // that write worked, so a failure keeps the drawing on screen.
    if (!name || !platform::writeFileAtomic(shell::app_file(fromView(*name)), std::string())) {
        platform::messageBox(this, shell::traduit(QStringLiteral("Impossible d'écrire le fichier %1"))
                                       .arg(QStringLiteral("drw_") + id->text().trimmed()));
        return;
    }
    init();
}

void desvect::loadDrawing()
{
    m_editor.clignote = false;
    // A refused name, a missing file or content readDrawing rejects each return before init,
    // leaving the current drawing untouched.
    const auto name = drawingFileName(id->text().toStdString());
    if (!name)
        return;
    std::ifstream in(shell::app_file(fromView(*name)), std::ios::binary);
    if (!in)
        return;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto drawing = readDrawing(bytes);
    if (!drawing)
        return;

    // init empties everything before the header is applied. id and p are then written with their
    // signals blocked, so p does not load the picture yet.
    init();
    const DrawingHeaderFields& head = drawing->header;
    {
        const QSignalBlocker bi(id), bp(p);
        id->setText(fromView(head.id));
        p->setText(fromView(head.picture));
    }
    const auto colour = colourFromNumber(head.backColor);
    // A colour the canvas takes is written as its signed 32-bit value. Otherwise the stored number
    // goes in as it is, and colourChange leaves the canvas colour unchanged.
    bc->setText(colour ? QString::number(static_cast<std::int32_t>(*colour)) : platform::fmt(head.backColor));
    {
        // The picture is loaded once, below, when the canvas has its stored size.
        const QSignalBlocker block(vas);
        vas->setChecked(head.autoSize == 1);
    }
    {
        // w is written blocked and h not, so sizeChange runs once, with both new values read.
        const QSignalBlocker bw(w);
        w->setText(platform::fmt(head.width));
    }
    h->setText(platform::fmt(head.height));
    // The picture loads after the stored size is set, so Auto Size can still replace that size
    // with the picture's own.
    loadPicture();
    for (const DrawingRecord& r : drawing->records)
        applyRecord(m_editor.pools, r, m_editor.fontExists);
    showAllObjects();
    panelFollowsSelection();
}

// ---- Canvas settings ----

void desvect::resizeCanvas(double widthTwips, double heightTwips)
{
    // The size is kept in twips, while the canvas gets at least 1 pixel each way, so a 0-twip side
    // gives a 1-pixel canvas. Labels in use are placed again, since their pixel geometry comes
    // from the canvas's mapping.
    m_canvasWidth = widthTwips;
    m_canvasHeight = heightTwips;
    Picture2->setFixedSize(std::max(1, platform::twipsToPixels(widthTwips)), std::max(1, platform::twipsToPixels(heightTwips)));
    Picture2->cls();
    for (int i = 0; i < kDrawingSlots; ++i)
        if (m_editor.pools.labels[static_cast<std::size_t>(i)].inUse)
            showLabel(i);
}

void desvect::sizeChange()
{
    // Either box alone can resize; an unreadable one keeps its side. For example, w = 5000 and h =
    // "abc" give 5000 by the old height, and both unreadable change nothing.
    const auto wide = platform::readInput(w);
    const auto high = platform::readInput(h);
    if (wide || high)
        resizeCanvas(wide ? *wide : m_canvasWidth, high ? *high : m_canvasHeight);
}

void desvect::colourChange()
{
    // The box takes a signed 32-bit whole number, as the property rows do.
    const auto v = platform::readInput(bc);
    if (!v)
        return;
    const auto colour = colourFromNumber(*v);
    if (!colour)
        return;
    m_canvasColour = *colour;
    Picture2->setBackColour(displayColour(*colour));
    Picture2->cls();
}

void desvect::loadPicture()
{
    // The old picture goes first, so a blank path, a missing file or an unreadable image leaves
    // the canvas with no picture.
    Picture2->setPicture(QImage());
    Picture2->cls();
    QString path = p->text();
    if (path.trimmed().isEmpty())
        return;
    // Only trailing spaces are cut from the path; leading ones stay.
    while (path.endsWith(QLatin1Char(' ')))
        path.chop(1);
    const QImage picture(path);
    if (picture.isNull())
        return;
    // Auto Size stays on once set, until the reset.
    if (vas->isChecked())
        m_autoSize = true;
    // The canvas fits the picture plus its borders: a 100 by 50 pixel picture gives 104 by 54
    // pixels, converted to twips.
    if (m_autoSize)
        resizeCanvas(platform::pixelsToTwips(picture.width() + 2 * kCanvasBorderPx),
                     platform::pixelsToTwips(picture.height() + 2 * kCanvasBorderPx));
    Picture2->setPicture(picture);
}

// ---- Mouse ----

void desvect::setPointer(double x, double y)
{
    // Shown as "x-y", for example "300-600".
    lxy->setText(QStringLiteral("%1-%2").arg(platform::fmt(x), platform::fmt(y)));
}

void desvect::canvasDown(double x, double y)
{
    // While creating, a press goes to the editor and redraws the object being made, and the
    // pointer readout is not updated.
    if (m_editor.en_creation) {
        m_editor.pressCanvas(x, y);
        if (m_editor.selected)
            showObject(m_editor.kind, *m_editor.selected);
        return;
    }
    setPointer(x, y);
    // Outside creation, the press may select an object, which then fills the selection controls
    // and rows.
    if (m_editor.pressCanvas(x, y))
        showSelection();
}

void desvect::canvasMove(double x, double y)
{
    setPointer(x, y);
    // Read before moveOnCanvas, which may change the editor's state. Only a drag outside creation
    // refreshes the position rows.
    const bool dragging = !m_editor.en_creation && m_editor.glisse;
    if (!m_editor.moveOnCanvas(x, y) || !m_editor.selected)
        return;
    showObject(m_editor.kind, *m_editor.selected);
    if (dragging)
        showDragRows();
}

void desvect::labelDown(int index, double x, double y)
{
    m_editor.pressLabel(index, x, y);
    showSelection();
}

void desvect::labelMove(double x, double y)
{
    // Nothing is redrawn when the editor ignores the move or nothing is selected.
    if (!m_editor.moveOnLabel(x, y) || !m_editor.selected)
        return;
    showLabel(*m_editor.selected);
    showDragRows();
}

// The selection controls, the BorderStyle list and the panel after a creation or selection.
void desvect::showSelection()
{
    {
        // ns shows the selection, blank when there is none, with its signal blocked so the
        // selection is not read back from it.
        const QSignalBlocker block(ns);
        ns->setText(m_editor.selected ? QString::number(*m_editor.selected) : QString());
    }
    panelFollowsSelection();
    os[static_cast<std::size_t>(m_editor.kind)]->setChecked(true);
    remp_bstyle();
    aff_prop();
}

// ---- Objects on the canvas ----

void desvect::showObject(ObjectKind kind, int index)
{
    if (kind == ObjectKind::Label)
        showLabel(index);
    else
        showElements();
}

void desvect::showLabel(int index)
{
    // Indexes outside the slots are ignored, so a stale or invalid selection draws nothing.
    if (index < 0 || index >= kDrawingSlots)
        return;
    const auto& slot = m_editor.pools.labels[static_cast<std::size_t>(index)];
    const LabelObject& o = slot.object;
    DrawingLabel* label = b[static_cast<std::size_t>(index)];
    // Canvas coordinates go to canvas widget pixels, shifted by the canvas frame; this is the
    // reverse of canvasPoint.
    const QPointF at = Picture2->toPixels(o.left, o.top) + QPointF(Picture2->contentsRect().topLeft());
    label->setGeometry(qRound(at.x()), qRound(at.y()), qRound(Picture2->widthToPixels(o.width)),
                       qRound(Picture2->heightToPixels(o.height)));
    label->setText(fromView(o.caption));
    QFont font(fromView(o.fontName));
    font.setPointSizeF(o.fontSize);
    font.setBold(o.fontBold);
    font.setItalic(o.fontItalic);
    font.setStrikeOut(o.fontStrikethru);
    font.setUnderline(o.fontUnderline);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, platform::toQColor(displayColour(o.foreColor)));
    pal.setColor(QPalette::Window, platform::toQColor(displayColour(o.backColor)));
    label->setPalette(pal);
    // The background fills only with back style 1, and the frame shows only with border style 1.
    // Any other value draws transparent and frameless.
    label->setAutoFillBackground(o.backStyle == 1);
    label->setFrameStyle(o.borderStyle == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label->setVisible(slot.visible);
}

void desvect::showElements()
{
    // Both lists are rebuilt from every slot in use and handed whole to the canvas, so a change to
    // one line or shape resends them all. Hidden slots stay in the lists with visible false.
    std::vector<platform::LineElement> lines;
    std::vector<platform::ShapeElement> shapes;
    for (const auto& slot : m_editor.pools.lines) {
        if (!slot.inUse)
            continue;
        const LineObject& o = slot.object;
        lines.push_back({o.x1, o.y1, o.x2, o.y2, displayColour(o.borderColor), lineStyle(o.borderStyle), o.borderWidth,
                         slot.visible});
    }
    for (const auto& slot : m_editor.pools.shapes) {
        if (!slot.inUse)
            continue;
        const ShapeObject& o = slot.object;
        platform::ShapeElement s;
        // The shape and fill style numbers are cast straight to the canvas enums, so a stored
        // number selects the enumerator at that position.
        s.kind = static_cast<platform::ShapeElement::Kind>(o.shape);
        s.left = o.left;
        s.top = o.top;
        s.width = o.width;
        s.height = o.height;
        s.borderColour = displayColour(o.borderColor);
        s.borderStyle = lineStyle(o.borderStyle);
        s.borderWidthPx = o.borderWidth;
        s.opaque = o.backStyle == 1;
        s.backColour = displayColour(o.backColor);
        s.fillColour = displayColour(o.fillColor);
        s.fillStyle = static_cast<platform::FillStyle>(o.fillStyle);
        s.visible = slot.visible;
        shapes.push_back(s);
    }
    Picture2->setLineElements(std::move(lines));
    Picture2->setShapeElements(std::move(shapes));
}

void desvect::showAllObjects()
{
    for (int i = 0; i < kDrawingSlots; ++i)
        showLabel(i);
    showElements();
}

void desvect::tick()
{
    // After the editor's tick, labels only get their visibility set, while lines and shapes are
    // rebuilt at each 300 ms tick.
    m_editor.tick();
    for (int i = 0; i < kDrawingSlots; ++i)
        b[static_cast<std::size_t>(i)]->setVisible(m_editor.pools.labels[static_cast<std::size_t>(i)].visible);
    showElements();
}

}  // namespace graphics
