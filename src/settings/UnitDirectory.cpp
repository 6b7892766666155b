/*
 * Lets the user pick a folder on a drive. A drive list and a folder tree share one
 * QFileSystemModel. ShowFolder finds the drive that holds the starting folder and opens it through
 * ShowDrive, which roots both the model and the tree at that drive. The label follows the tree's
 * current folder, and 选择(&S) copies CurrentFolder into filePath before accepting.
 */
#include "settings/UnitDirectory.h"

#include "data/forms/UiHelpers.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

TfrmFile::TfrmFile(const QString& folder, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("备份文件位置"));

    m_folders = new QFileSystemModel(this);
    // Shows folders and drives only: no files, and no '.' or '..' entries.
    m_folders->setFilter(QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot);
    m_folders->setReadOnly(true);

    cbDrive = new QComboBox;
    cbDrive->setObjectName(QStringLiteral("cbDrive"));
    // The item shows native separators, while its data keeps the path in the form that findData
    // compares with in ShowFolder.
    for (const QFileInfo& drive : QDir::drives())
        cbDrive->addItem(QDir::toNativeSeparators(drive.absolutePath()), drive.absolutePath());

    tvFolders = new QTreeView;
    tvFolders->setObjectName(QStringLiteral("tvFolders"));
    tvFolders->setModel(m_folders);
    // Only the name column stays visible.
    for (int column = 1; column < m_folders->columnCount(); ++column)
        tvFolders->hideColumn(column);
    tvFolders->header()->hide();

    lblFolder = new QLabel;
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    lblFolder->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* select = AddButton(buttons, "btnSelect", QStringLiteral("选择(&S)"));
    select->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cbDrive);
    layout->addWidget(tvFolders, 1);
    layout->addWidget(lblFolder);
    layout->addLayout(buttons);
    resize(360, 420);

    // Runs before the connections below, so ShowFolder sets the label and scroll position itself
    // instead of relying on the signals.
    ShowFolder(folder);
    // The model reads folders in the background: keep the current one in view.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this,
            [this] { tvFolders->scrollTo(tvFolders->currentIndex(), QAbstractItemView::PositionAtCenter); });
    connect(cbDrive, &QComboBox::activated, this,
            [this](int index) { ShowDrive(cbDrive->itemData(index).toString()); });
    connect(tvFolders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { lblFolder->setText(QDir::toNativeSeparators(CurrentFolder())); });
    connect(select, &QPushButton::clicked, this, [this] {
        filePath = CurrentFolder();
        accept();
    });
}

void TfrmFile::ShowDrive(const QString& drive)
{
    // Setting the root path makes the model start loading that drive.
    m_folders->setRootPath(drive);
    tvFolders->setRootIndex(m_folders->index(drive));
    tvFolders->setCurrentIndex(m_folders->index(drive));
    lblFolder->setText(QDir::toNativeSeparators(drive));
}

void TfrmFile::ShowFolder(const QString& folder)
{
    const QString path = QDir(folder).absolutePath();
    // The drive (root) that holds the folder.
    QDir root(path);
    // cdUp fails at the root, so the loop stops there. Example: "D:/work/backup" climbs to "D:/".
    while (root.cdUp()) {
    }
    const QString drive = root.absolutePath();
    const int i = cbDrive->findData(drive);
    // A root that is not in the list leaves the combo box as it was, but the tree still opens that
    // root.
    if (i >= 0)
        cbDrive->setCurrentIndex(i);
    ShowDrive(drive);
    const QModelIndex index = m_folders->index(path);
    tvFolders->setCurrentIndex(index);
    tvFolders->scrollTo(index);
    lblFolder->setText(QDir::toNativeSeparators(path));
}

QString TfrmFile::CurrentFolder() const
{
    const QModelIndex index = tvFolders->currentIndex();
    // With no current index, the drive selected in the list stands in as the chosen folder.
    return index.isValid() ? m_folders->filePath(index) : cbDrive->currentData().toString();
}
