#pragma once
#include "data/Messenger.h"

#include <QDialog>
#include <QStringList>
#include <QVector>
#include <functional>

// Records every message and answers questions from a script (OK when the
// script has run out). Modal forms go to `modal` when it is set.
class MessageRecorder : public IMessenger {
public:
    void ShowInfo(const QString& message) override { infos << message; all << message; }
    bool AskConfirm(const QString& message) override
    {
        questions << message;
        all << message;
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    // Discards when the script has run out: a form closed in a test that
    // did not ask for saving goes away as it did before the question.
    TSaveChoice AskSave(const QString& message) override
    {
        questions << message;
        all << message;
        return saveAnswers.isEmpty() ? TSaveChoice::Discard : saveAnswers.takeFirst();
    }
    int ShowModal(QDialog& dialog) override { return modal ? modal(dialog) : dialog.exec(); }
    void clear() { infos.clear(); questions.clear(); all.clear(); }

    std::function<int(QDialog&)> modal;

    QStringList infos;
    QStringList questions;
    QStringList all;
    QVector<bool> answers;
    QVector<TSaveChoice> saveAnswers;
};
