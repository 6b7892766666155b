#pragma once
#include <QHash>
#include <QString>
#include <QVector>

class QAction;
class TfrmMain;

// What a command needs before it opens its form.
enum class TNeed { Nothing, Project, Entry };

struct TMainCommand {
    QString name;    // object name of its action
    QString caption;
    TNeed need = TNeed::Nothing;
    QString refusal; // shown instead when the need is not met
    void (TfrmMain::*open)() = nullptr;
};

// Every command of the main window. Toolbar buttons and menu entries with
// different captions are separate commands with the same need and form.
const QVector<TMainCommand>& MainCommands();

// One action per command, children of the main window; triggering an
// action runs its command.
class TMainActions {
public:
    explicit TMainActions(TfrmMain& owner);
    TMainActions(const TMainActions&) = delete;
    TMainActions& operator=(const TMainActions&) = delete;

    // nullptr for an unknown name.
    QAction* Action(const QString& name) const;
    // Runs the command as its action would: the need is checked first, then
    // the form opened.
    void Run(const QString& name) const;

private:
    void Run(const TMainCommand& command, QAction* action) const;

    TfrmMain& m_owner;
    QHash<QString, std::pair<const TMainCommand*, QAction*>> m_commands;
};
