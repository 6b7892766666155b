#pragma once
#include "data/Messenger.h"

#include <QStringList>
#include <QVector>

// Records every message and answers questions from a script (OK when the
// script has run out).
class MessageRecorder : public IMessenger {
public:
    void ShowInfo(const QString& message) override { infos << message; all << message; }
    bool AskConfirm(const QString& message) override
    {
        questions << message;
        all << message;
        return answers.isEmpty() ? true : answers.takeFirst();
    }
    void clear() { infos.clear(); questions.clear(); all.clear(); }

    QStringList infos;
    QStringList questions;
    QStringList all;
    QVector<bool> answers;
};
