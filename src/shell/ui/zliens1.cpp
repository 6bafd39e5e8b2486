/*
 * Shows a links window with eight picture-and-text rows and three underlined labels, each opening
 * a file or folder beside the program. The targets are kept as tooltips and set at each show and
 * activation, so a language change updates the help path. The event filter opens the clicked
 * widget's tooltip with platform::shellOpen. The background and label colours follow the stored
 * skin.
 */
#include "shell/ui/zliens1.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVariant>

#include "platform/ui/services.h"
#include "shell/ui/app_state.h"
#include "shell/ui/skins.h"

namespace shell {

namespace {

struct Link {
    const char* file;  // beside the program; "%1" is the language number; "" the folder itself
    const char* text;
};

constexpr Link kLinks[8] = {
    {"README.md", "Présentation du programme"},
    {"help/help_0.htm", "Aide en français"},
    {"help/help_%1.htm", "Aide dans la langue choisie"},
    {"tables/tables.htm", "Tables de référence"},
    {"", "Dossier du programme"},
    {"jdlv", "Bibliothèque de motifs des automates"},
    {"sounds", "Sons du programme"},
    {"translate.txt", "Fichier des traductions"},
};

// Link labels: text and the picture whose target they share.
constexpr struct {
    const char* text;
    int link;
} kLabelLinks[3] = {{"Lisez-moi", 0}, {"Aide", 2}, {"Tables", 3}};

// The path is app_path() followed by the file, with "%1" replaced by the language number. With
// language 3, link 2 gives "help/help_3.htm", and link 4, whose file is empty, gives app_path()
// alone.
QString target(int link)
{
    return app_path() + QString::fromUtf8(kLinks[link].file).replace(QLatin1String("%1"), QString::number(langue()));
}

QPixmap linkPicture(int link)
{
    // Both help links use the Help frame icon at 24 px; every other link's picture is drawn here.
    if (link == 1 || link == 2)
        return frame_icon(FrameIcon::Help).pixmap(24, 24);
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(50, 50, 70), 1));
    // Links 4 to 6 are drawn as folders and 0, 3 and 7 as pages. The tables page (3) has blue
    // lines and a vertical rule.
    if (link >= 4 && link <= 6) {  // folders
        p.setBrush(QColor(240, 190, 70));
        p.drawRoundedRect(QRectF(2, 5, 9, 5), 1, 1);
        p.drawRoundedRect(QRectF(2, 7, 20, 14), 2, 2);
    } else {  // pages: read-me, tables, translation file
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 2, 15, 20));
        p.setPen(QPen(link == 3 ? QColor(0, 110, 200) : QColor(120, 120, 130), 1));
        for (int y = 6; y < 20; y += 3)
            p.drawLine(8, y, 17, y);
        if (link == 3)
            p.drawLine(12, 5, 12, 20);
    }
    return pm;
}

}  // namespace

zliens1::zliens1(QWidget* parent)
    : ToolWindow(QStringLiteral("zliens1"),
                 program_title() + QLatin1Char(' ') + version_caption() + " - " + traduit(QStringLiteral("Liens amis")),
                 FormFlag::None, parent)
{
    setProperty("tag", QStringLiteral("non"));  // a caption made of translated pieces
    resize(460, 420);

    auto* title = new QLabel(program_title() + " " + kProgramVersion, this);
    title->setObjectName("titre");
    title->setProperty("tag", QStringLiteral("non"));
    QFont tf = title->font();
    tf.setPointSizeF(tf.pointSizeF() * 1.6);
    tf.setBold(true);
    title->setFont(tf);
    title->setGeometry(20, 10, 420, 32);

    lmo = new QLabel(QStringLiteral("Liens"), this);
    lmo->setObjectName("lmo");
    lmo->setProperty("index", 53);
    QFont hf = lmo->font();
    hf.setBold(true);
    hf.setPointSizeF(hf.pointSizeF() * 1.2);
    lmo->setFont(hf);
    lmo->setGeometry(20, 46, 80, 22);

    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf8(kLabelLinks[i].text), this);
        l->setObjectName("Label5");
        l->setProperty("index", i);
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        l->setCursor(Qt::PointingHandCursor);
        l->setGeometry(120 + i * 100, 48, 90, 20);
        // The window filters clicks on these labels and on the pictures. The text labels beside
        // the pictures get no filter, so clicking them opens nothing.
        l->installEventFilter(this);
        Label5.push_back(l);
    }

    // Rows are 36 px apart from y 80. The eighth row starts at 332 and its rule sits at 365, above
    // the OFF button at 380.
    for (int i = 0; i < 8; ++i) {
        const int y = 80 + i * 36;
        auto* pic = new QLabel(this);
        pic->setObjectName("iliens");
        pic->setProperty("index", i);
        pic->setPixmap(linkPicture(i));
        pic->setCursor(Qt::PointingHandCursor);
        pic->setGeometry(24, y + 4, 24, 24);
        pic->installEventFilter(this);
        iliens.push_back(pic);

        auto* text = new QLabel(QString::fromUtf8(kLinks[i].text), this);
        text->setObjectName(QStringLiteral("lien_texte"));
        text->setProperty("index", i);
        text->setGeometry(60, y + 6, 380, 20);

        auto* line = new QFrame(this);
        line->setObjectName("ligne_h");
        line->setProperty("index", i);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(20, y + 33, 420, 2);
        ligne_h.push_back(line);
    }

    off = new QPushButton(QStringLiteral("OFF"), this);
    off->setObjectName("off");
    off->setGeometry(370, 380, 70, 28);
    // OFF closes the window through unload(), which runs the same close path as the window's own
    // close.
    connect(off, &QPushButton::clicked, this, &ToolWindow::unload);
}

void zliens1::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    // After the preparation, so that file paths never pass through the translation.
    setTargets();
    // The skin is read from the settings at each show instead of being kept from construction.
    applySkin();
}

void zliens1::onActivated()
{
    // Paths and skin are also refreshed on every activation, picking up a language or skin set
    // while the window was in the background.
    setTargets();
    applySkin();
}

void zliens1::setTargets()
{
    for (int i = 0; i < 8; ++i)
        iliens[i]->setToolTip(target(i));
    for (int i = 0; i < 3; ++i)
        Label5[i]->setToolTip(target(kLabelLinks[i].link));
}

void zliens1::applySkin()
{
    m_skin = stored_skin();
    // update() repaints the background with the new skin. The labels are recoloured separately
    // because they draw their own text.
    update();
    colour_labels(this, skin_label_colour(m_skin));
}

void zliens1::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // skin_picture caches by size, so a repaint without resizing draws a stored pixmap.
    p.drawPixmap(0, 0, skin_picture(m_skin, size()));
}

bool zliens1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // Only a widget with a tooltip opens anything; with an empty tooltip the event falls
        // through to the base filter.
        if (auto* w = qobject_cast<QWidget*>(watched); w && !w->toolTip().isEmpty()) {
            platform::shellOpen(w->toolTip());
            // Returning true consumes the release.
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace shell
