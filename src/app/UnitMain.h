#pragma once
#include "app/UMainCommands.h"
#include "data/BLL.h"
#include "report/ReportKinds.h"

#include <QMainWindow>

class QLabel;
class QSplitter;
class QTabWidget;
class QToolBar;
class TProjectStats;
class TProjectTree;
class TWindowList;

// The main window: holds the open project, shows its header, statistics and
// window types, and opens every other function.
// Layout: the top toolbar tbMain, then the splitter splMain with the left
// splitter splLeft (pages "工程信息" and "工程统计") and the page "工程窗型".
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);

    // The open project; empty until one is created or opened.
    const QString& ProID() const { return m_proID; }
    const QString& ProName() const { return m_proName; }
    // Makes `proID` the open project and shows its header, statistics and windows.
    void SetProject(const QString& proID, const QString& proName);

    // Recomputes the statistics, then lists the open project's windows.
    void LoadWindowList();
    // Recomputes the statistics of the open project; nothing without one.
    void CalFeiYong();
    // Window id of the selected entry; empty without one.
    QString SelectedWinID() const;

    // Runs the command of the action named `name` (see TMainActions::Run).
    void RunCommand(const QString& name) { m_actions.Run(name); }

    // Commands.
    void NewProject();
    void OpenProject();
    void DeleteWindow();
    void OptimizeProfiles();
    void OptimizeGlass();
    void OpenGuide();
    void ShowAbout();
    void OpenGlassLibrary();
    void OpenHardwareSets();
    void OpenProfileLibrary();
    void OpenSettings();
    void OpenBackup();
    void OpenRestore();
    // Window types (UMainWinCommands.cpp).
    void DesignWindow();
    void SingleWindow();
    void EditWindow();
    void OpenWindowLibrary();
    // The report of the open project, or of the selected window type for
    // the single-window reports.
    void OpenReport(TReportKind kind);
    template <TReportKind K>
    void OpenReportOf() { OpenReport(K); }

private:
    enum StatusPanel { spCompany, spBlank, spInfo, spNotice, spCount };

    // Adds a one-page tab pane holding `content` to `splitter`.
    QTabWidget* AddPage(QSplitter* splitter, const char* name, const QString& title, QWidget* content);
    QWidget* BuildProjectPage();
    QWidget* BuildWindowsPage();
    void BuildStatusBar();
    void ShowCompany();
    // 128, 64 or 32 pixels from the ticked view style.
    int ThumbnailSize() const;
    // Reads the settings and the open project again, from a database file
    // that was replaced; a project the file does not hold is closed.
    void ReloadAfterRestore();

    TSysSet m_settings;
    QString m_proID;
    QString m_proName;
    TMainActions m_actions;

    QToolBar* tbMain;
    QSplitter* splMain;
    QSplitter* splLeft;
    TProjectTree* tvProject;
    TProjectStats* tvStats;
    TWindowList* lvWins;
    QLabel* m_status[spCount];
};
