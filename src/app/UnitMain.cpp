#include "app/UnitMain.h"

#include "app/AppInfo.h"
#include "app/UModal.h"
#include "app/UProAdd.h"
#include "app/UProjectTree.h"
#include "app/UProjects.h"
#include "data/UnitData.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent), m_settings(GetSysSet())
{
    setWindowTitle(kAppTitle);
    resize(1200, 800);

    actNewPro = AddCommand("actNewPro", QStringLiteral("新建工程"), &TfrmMain::NewProject);
    actNewPro->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    actOpenPro = AddCommand("actOpenPro", QStringLiteral("打开工程"), &TfrmMain::OpenProject);
    actOpenPro->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));

    mnuProject = menuBar()->addMenu(QStringLiteral("工程(&P)"));
    mnuProject->addAction(actNewPro);
    mnuProject->addAction(actOpenPro);

    tbMain = addToolBar(QStringLiteral("工具栏"));
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setMovable(false);
    tbMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    splMain = new QSplitter(Qt::Horizontal);
    splMain->setObjectName(QStringLiteral("splMain"));
    splLeft = new QSplitter(Qt::Vertical);
    splLeft->setObjectName(QStringLiteral("splLeft"));
    splMain->addWidget(splLeft);
    AddPage(splLeft, "pgProject", QStringLiteral("工程信息"), BuildProjectPage());
    setCentralWidget(splMain);

    BuildStatusBar();
}

QAction* TfrmMain::AddCommand(const char* name, const QString& text, void (TfrmMain::*handler)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, handler);
    return action;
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
    auto* toolbar = new QToolBar;
    toolbar->setObjectName(QStringLiteral("tbProject"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar->addAction(actNewPro);
    toolbar->addAction(actOpenPro);
    tvProject = new TProjectTree;

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(tvProject, 1);
    return page;
}

void TfrmMain::BuildStatusBar()
{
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
    m_status[spCompany]->setText(QStringLiteral("单位名称：[%1]").arg(m_settings.cmpName));
    m_status[spInfo]->setText(
        QStringLiteral("操作日期：[%1]").arg(SysData().Now().date().toString(QStringLiteral("yyyy-MM-dd"))));
    m_status[spNotice]->setText(QStringLiteral("欢迎使用%1").arg(kAppTitle));
}

void TfrmMain::SetProject(const QString& proID, const QString& proName)
{
    m_proID = proID;
    m_proName = proName;
    tvProject->ShowProjectHeader(m_proID, m_proName);
}

void TfrmMain::NewProject()
{
    TfrmProAdd dlg(this);
    ShowModal(dlg);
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
