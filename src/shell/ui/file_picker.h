// The file picker `file`: a drive list (the mount points), a folder list and a file list.
// It opens in the program's "jdlv" folder at every showing; a click on a file sets
// selected_file. The process's current folder is never changed.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace shell {

class file : public QDialog {
    Q_OBJECT
public:
    explicit file(QWidget* parent = nullptr);

    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QLineEdit* fc = nullptr;
    QListWidget* File1 = nullptr;

    // The folder the lists show (no trailing "/" except for the root).
    QString folder() const { return m_folder; }
    // Points the three lists at `path`; false (lists unchanged) when it is no folder.
    bool go_to(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillDrives();
    void pickFile(const QString& name);

    QString m_folder;
};

// Shows the picker modally and returns the file clicked, or an empty text when it was
// closed without a click (selected_file is cleared when the picker opens).
QString pick_file(QWidget* parent = nullptr);

}  // namespace shell
