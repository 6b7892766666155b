#pragma once
#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QTreeView;

// "备份文件位置": a drive list, the folder tree of the chosen drive with the
// current folder shown under it, and "选择(&S)", which closes with OK.
class TfrmFile : public QDialog {
    Q_OBJECT
public:
    // Opens with `folder` as the current folder.
    explicit TfrmFile(const QString& folder, QWidget* parent = nullptr);

    // The chosen folder, set by "选择(&S)".
    QString filePath;

private:
    void ShowDrive(const QString& drive);
    void ShowFolder(const QString& folder);
    QString CurrentFolder() const;

    QComboBox* cbDrive;
    QTreeView* tvFolders;
    QLabel* lblFolder;
    QFileSystemModel* m_folders;
};
