/*
 * Builds the main window, keeps the open project's id and name, and routes each command to its
 * dialog or report. SetProject is the path that changes the open project: it refreshes the header
 * tree, then LoadWindowList recomputes the statistics and rebuilds the window list. Dialogs run
 * modally, and this window reads their public results afterwards, such as proID, isOk and
 * Restored. Settings are cached in m_settings and read again after the settings and restore
 * dialogs, because the company name and the colour value given to the thumbnails come from them.
 */
#include "app/UnitMain.h"

#include "app/AppInfo.h"
#include "app/ProjectWindows.h"
#include "app/UHelp.h"
#include "app/UMainMenus.h"
#include "app/UProAdd.h"
#include "app/UProjectStats.h"
#include "app/UProjectTree.h"
#include "app/UProjects.h"
#include "app/UWindowList.h"
#include "calc/ProjectCosting.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "library/glass/UBoli.h"
#include "library/hardware/UWjFj.h"
#include "library/profile/UMtrlXc.h"
#include "settings/USetings.h"
#include "settings/UnitBackData.h"
#include "settings/UnitRestoreData.h"
#include "optimize/forms/UOptBl.h"
#include "optimize/forms/UOptXc.h"
#include "report/forms/ReportPreview.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent), m_settings(GetSysSet()), m_actions(*this)
{
    setWindowTitle(kAppTitle);
    resize(1200, 800);

    // The menus and the toolbar are filled from the same action set, so both trigger the same
    // commands.
    BuildMainMenus(menuBar(), m_actions);
    tbMain = addToolBar(QStringLiteral("工具栏"));
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setMovable(false);
    tbMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    FillMainToolBar(tbMain, m_actions);

    splMain = new QSplitter(Qt::Horizontal);
    splMain->setObjectName(QStringLiteral("splMain"));
    splLeft = new QSplitter(Qt::Vertical);
    splLeft->setObjectName(QStringLiteral("splLeft"));
    splMain->addWidget(splLeft);
    AddPage(splLeft, "pgProject", QStringLiteral("工程信息"), BuildProjectPage());
    tvStats = new TProjectStats;
    AddPage(splLeft, "pgStats", QStringLiteral("工程统计"), tvStats);
    AddPage(splMain, "pgWins", QStringLiteral("工程窗型"), BuildWindowsPage());
    // Only the right pane grows when the window is resized. The starting 280 and 920 pixel split
    // adds up to the 1200 pixel starting width.
    splMain->setStretchFactor(0, 0);
    splMain->setStretchFactor(1, 1);
    splMain->setSizes({280, 920});
    setCentralWidget(splMain);

    BuildStatusBar();
}

QTabWidget* TfrmMain::AddPage(QSplitter* splitter, const char* name, const QString& title, QWidget* content)
{
    auto* pages = new QTabWidget;
    pages->setObjectName(QString::fromLatin1(name));
    pages->addTab(content, title);
    splitter->addWidget(pages);
    return pages;
}

QWidget* TfrmMain::BuildProjectPage()
{
    auto* page = new QWidget;
    tvProject = new TProjectTree;

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildProjectToolBar(m_actions));
    layout->addWidget(tvProject, 1);
    return page;
}

QWidget* TfrmMain::BuildWindowsPage()
{
    auto* page = new QWidget;
    lvWins = new TWindowList;
    QAction* actEditWin = m_actions.Action(QStringLiteral("actEditWin"));
    // Double-clicking a window type triggers the same action as the edit-window command.
    connect(lvWins, &QListWidget::itemDoubleClicked, actEditWin, &QAction::trigger);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildWindowsToolBar(m_actions));
    layout->addWidget(lvWins, 1);
    return page;
}

void TfrmMain::BuildStatusBar()
{
    // Both tables are indexed by StatusPanel. A width of 0 marks the notice panel, which takes the
    // remaining width with stretch 1 and centres its text.
    static const char* const names[spCount] = {"stsCompany", "stsBlank", "stsInfo", "stsNotice"};
    static const int widths[spCount] = {270, 50, 200, 0};
    for (int i = 0; i < spCount; ++i) {
        m_status[i] = new QLabel;
        m_status[i]->setObjectName(QString::fromLatin1(names[i]));
        if (widths[i] > 0) {
            m_status[i]->setFixedWidth(widths[i]);
            statusBar()->addWidget(m_status[i]);
        } else {
            m_status[i]->setAlignment(Qt::AlignCenter);
            statusBar()->addWidget(m_status[i], 1);
        }
    }
    ShowCompany();
    m_status[spInfo]->setText(
        QStringLiteral("操作日期：[%1]").arg(SysData().Now().date().toString(QStringLiteral("yyyy-MM-dd"))));
    m_status[spNotice]->setText(QStringLiteral("欢迎使用%1").arg(kAppTitle));
}

void TfrmMain::ShowCompany()
{
    m_status[spCompany]->setText(QStringLiteral("单位名称：[%1]").arg(m_settings.cmpName));
}

int TfrmMain::ThumbnailSize() const
{
    // Small is checked before large, so it wins if both are ticked. With neither ticked, the size
    // is 64.
    if (m_actions.Action(QStringLiteral("actViewSmall"))->isChecked())
        return 32;
    return m_actions.Action(QStringLiteral("actViewLarge"))->isChecked() ? 128 : 64;
}

void TfrmMain::SetProject(const QString& proID, const QString& proName)
{
    m_proID = proID;
    m_proName = proName;
    // The header is shown first, then LoadWindowList refreshes the statistics and the window list.
    tvProject->ShowProjectHeader(m_proID, m_proName);
    LoadWindowList();
}

void TfrmMain::CalFeiYong()
{
    // Without an open project, the statistics keep whatever they showed before.
    if (!m_proID.isEmpty())
        tvStats->Show(::CalFeiYong(m_proID));
}

void TfrmMain::LoadWindowList()
{
    CalFeiYong();
    if (m_proID.isEmpty())
        return;
    // Load returns -1 when the windows could not be read or a newer rebuild took over. In that
    // case the previous count text stays.
    const int count = lvWins->Load(m_proID, ThumbnailSize(), m_settings.blYs);
    if (count >= 0)
        m_status[spInfo]->setText(QStringLiteral("当前共： %1 个窗型！").arg(count));
}

QString TfrmMain::SelectedWinID() const
{
    return lvWins->SelectedWinID();
}

void TfrmMain::NewProject()
{
    TfrmProAdd dlg(this);
    ShowModal(dlg);
    // A non-empty proID means the new project was stored, and its name is read back from the
    // dialog's form.
    if (!dlg.proID.isEmpty())
        SetProject(dlg.proID, dlg.Fields().proName);
}

void TfrmMain::OpenProject()
{
    TfrmProjects dlg(this);
    ShowModal(dlg);
    if (!dlg.proID.isEmpty())
        SetProject(dlg.proID, dlg.proName);
}

void TfrmMain::DeleteWindow()
{
    if (!AskConfirm(QStringLiteral("确定要删除选择的窗型吗？")))
        return;
    // A successful delete reloads the statistics and the window list.
    if (DeleteProjectWindow(SelectedWinID()))
        LoadWindowList();
}

void TfrmMain::OpenGlassLibrary()
{
    TfrmBoli dlg(this);
    ShowModal(dlg);
}

void TfrmMain::OpenHardwareSets()
{
    TfrmWjFj dlg(this);
    ShowModal(dlg);
}

void TfrmMain::OptimizeProfiles()
{
    TfrmOptXC dlg(m_proID, this);
    ShowModal(dlg);
}

void TfrmMain::OptimizeGlass()
{
    TfrmOptBl dlg(m_proID, this);
    ShowModal(dlg);
}

void TfrmMain::OpenReport(TReportKind kind)
{
    // Only report kinds flagged NeedsWindow receive the selected window id; all others get an
    // empty one.
    ShowReport(kind, m_proID, ReportKindInfo(kind).NeedsWindow ? SelectedWinID() : QString(), this);
}

void TfrmMain::OpenGuide()
{
    TfrmHelp dlg(this);
    ShowModal(dlg);
}

void TfrmMain::ShowAbout()
{
    ShowInfo(QStringLiteral("%1\n\n门窗设计、材料计算与切割优化\n版本 1.0").arg(kAppTitle));
}

void TfrmMain::OpenProfileLibrary()
{
    TfrmMtrlXc dlg(this);
    ShowModal(dlg);
}
void TfrmMain::OpenSettings()
{
    TfrmSettings dlg(this);
    ShowModal(dlg);
    // Saved settings show at once: the company name and the fees of the open project.
    m_settings = GetSysSet();
    ShowCompany();
    CalFeiYong();
}

void TfrmMain::OpenBackup()
{
    TfrmBackData dlg(this);
    ShowModal(dlg);
}

void TfrmMain::OpenRestore()
{
    TfrmRestoreData dlg(this);
    ShowModal(dlg);
    // Only a restore the dialog reports as done reloads anything.
    if (dlg.Restored)
        ReloadAfterRestore();
}

void TfrmMain::ReloadAfterRestore()
{
    m_settings = GetSysSet();
    ShowCompany();
    if (m_proID.isEmpty())
        return;
    // The restored file may not hold the open project, so its header is read again, both to check
    // that it exists and to take its name from the file.
    const TResultSet header = OpenProjectHeader(m_proID);
    if (!header.IsEmpty()) {
        SetProject(m_proID, header.FieldByName(QStringLiteral("proName")));
        return;
    }
    // The project is closed: the id and name, the header tree, the statistics (shown from a
    // default costing), the window list and the count text are all cleared.
    m_proID.clear();
    m_proName.clear();
    tvProject->clear();
    tvStats->Show(TProjectCosting{});
    // Clearing the list resets its model, which also clears the flag for the empty-project hint,
    // so no hint is painted.
    lvWins->clear();
    m_status[spInfo]->clear();
}
