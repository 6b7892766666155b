#pragma once
#include "data/BLL.h"

#include <QMainWindow>

class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class TProjectTree;

// The main window: holds the open project and opens every other function.
// Layout: the top toolbar tbMain, then the splitter splMain; its first pane
// is the vertical splitter splLeft with the page "工程信息". Further panes
// and pages are added with AddPage, commands with AddCommand.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);

    // The open project; empty until one is created or opened.
    const QString& ProID() const { return m_proID; }
    const QString& ProName() const { return m_proName; }
    // Makes `proID` the open project and shows it.
    void SetProject(const QString& proID, const QString& proName);

    // Commands.
    void NewProject();
    void OpenProject();

private:
    enum StatusPanel { spCompany, spBlank, spInfo, spNotice, spCount };

    QAction* AddCommand(const char* name, const QString& text, void (TfrmMain::*handler)());
    // Adds a one-page tab pane holding `content` to `splitter`.
    QTabWidget* AddPage(QSplitter* splitter, const char* name, const QString& title, QWidget* content);
    QWidget* BuildProjectPage();
    void BuildStatusBar();

    TSysSet m_settings;
    QString m_proID;
    QString m_proName;

    QAction* actNewPro;
    QAction* actOpenPro;
    QMenu* mnuProject;
    QToolBar* tbMain;
    QSplitter* splMain;
    QSplitter* splLeft;
    TProjectTree* tvProject;
    QLabel* m_status[spCount];
};
