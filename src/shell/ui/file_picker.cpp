/*
 * A modal chooser shows a folder's drives, its ancestors and sub-folders, and its files. go_to is
 * the only place the folder changes, and it refills all three lists. Drive and folder entries
 * carry their full path in kPathRole, and activating one calls go_to with that path. Clicking a
 * file stores its full path through set_selected_file, which pick_file reads after exec returns.
 */
#include "shell/ui/file_picker.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QStorageInfo>

#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"

namespace shell {

namespace {
// Holds full paths, because the displayed text is indented or shortened to a file name.
constexpr int kPathRole = Qt::UserRole;
}

file::file(QWidget* parent) : QDialog(parent)
{
    setObjectName("file");
    setWindowTitle(QStringLiteral("Fichiers"));
    setModal(true);
    resize(platform::twipsToPixels(6585), platform::twipsToPixels(3345));

    Drive1 = new QComboBox(this);
    Drive1->setObjectName("Drive1");
    platform::setGeometryTwips(Drive1, 120, 90, 2835, 315);

    Dir1 = new QListWidget(this);
    Dir1->setObjectName("Dir1");
    platform::setGeometryTwips(Dir1, 120, 450, 2835, 2790);

    fc = new QLineEdit(this);
    fc->setObjectName("fc");
    fc->setEnabled(false);
    fc->setAlignment(Qt::AlignCenter);
    QFont bold = fc->font();
    bold.setBold(true);
    fc->setFont(bold);
    platform::setGeometryTwips(fc, 3000, 90, 3495, 285);

    File1 = new QListWidget(this);
    File1->setObjectName("File1");
    platform::setGeometryTwips(File1, 3000, 450, 3555, 2820);

    connect(Drive1, &QComboBox::activated, this, [this](int i) { go_to(Drive1->itemData(i, kPathRole).toString()); });
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { go_to(item->data(kPathRole).toString()); });
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { pickFile(item->text()); });
}

void file::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A picker closed without a click leaves nothing to load.
    set_selected_file(QString());
    // fc is disabled, so it only displays the name clicked.
    fc->clear();
    // Every showing starts again in the pattern library.
    const QString jdlv = app_path() + "jdlv";
    // The application folder is a fallback only when "jdlv" is missing and no folder was shown
    // before. Otherwise the previous folder stays.
    if (!go_to(jdlv) && m_folder.isEmpty())
        go_to(app_path());
}

// The current drive is the mount point that is the longest prefix. For /home/u with roots "/" and
// "/home", "/home/" (6 characters) beats "/" (1). Appending '/' to m_folder lets the folder /home
// match its own mount point.
void file::fillDrives()
{
    Drive1->clear();
    QStringList roots;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
        if (s.isValid() && s.isReady())
            roots << s.rootPath();
    // "/" is always offered, even if no ready volume reports it.
    if (!roots.contains(QStringLiteral("/")))
        roots << QStringLiteral("/");
    roots.removeDuplicates();
    roots.sort();
    // The drive of a folder is its longest mount-point prefix.
    int current = 0;
    qsizetype best = -1;
    for (int i = 0; i < roots.size(); ++i) {
        Drive1->addItem(roots[i]);
        Drive1->setItemData(i, roots[i], kPathRole);
        const QString prefix = roots[i].endsWith('/') ? roots[i] : roots[i] + '/';
        if ((m_folder + '/').startsWith(prefix) && prefix.size() > best) {
            best = prefix.size();
            current = i;
        }
    }
    Drive1->setCurrentIndex(current);
}

bool file::go_to(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        return false;
    m_folder = QDir::cleanPath(info.absoluteFilePath());
    fillDrives();

    Dir1->clear();
    QDir dir(m_folder);
    // The folder's ancestors from the root down, then its sub-folders, indented.
    QStringList chain;
    // Walks up with cdUp until reaching the root, putting the root first.
    for (QDir up(m_folder);; ) {
        chain.prepend(up.absolutePath());
        if (up.isRoot() || !up.cdUp())
            break;
    }
    for (int i = 0; i < chain.size(); ++i) {
        const QString name = i == 0 ? chain[i] : QFileInfo(chain[i]).fileName();
        // Each level is indented two more blanks, and only the root shows its full path. For /a/b
        // the list reads "/", "  a" and "    b", and sub-folders follow with six blanks.
        auto* item = new QListWidgetItem(QString(i * 2, ' ') + name, Dir1);
        item->setData(kPathRole, chain[i]);
        if (i == chain.size() - 1)
            Dir1->setCurrentItem(item);
    }
    const QStringList subs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& s : subs) {
        auto* item = new QListWidgetItem(QString(chain.size() * 2, ' ') + s, Dir1);
        item->setData(kPathRole, dir.filePath(s));
    }

    File1->clear();
    // Only names are listed; pickFile joins the name to m_folder to make the full path.
    File1->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    return true;
}

void file::pickFile(const QString& name)
{
    fc->setText(name);
    set_selected_file(QDir(m_folder).filePath(name));
}

QString pick_file(QWidget* parent)
{
    file picker(parent);
    // The result of exec is ignored, and the return value relies only on the clicked file.
    picker.exec();
    return selected_file();
}

}  // namespace shell
