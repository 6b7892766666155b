#pragma once
#include "data/UnitData.h"
#include "support/MessageRecorder.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

// The named child widget of `parent`; a missing one fails the test.
template <class W>
W* Child(const QObject* parent, const char* name)
{
    W* w = parent->findChild<W*>(QString::fromLatin1(name));
    if (!w)
        ADD_FAILURE() << "no widget named " << name;
    return w;
}

inline void SetText(const QObject* parent, const char* name, const QString& text)
{
    Child<QLineEdit>(parent, name)->setText(text);
}

inline QString Text(const QObject* parent, const char* name)
{
    return Child<QLineEdit>(parent, name)->text();
}

inline void Click(const QObject* parent, const char* name)
{
    QTest::mouseClick(Child<QPushButton>(parent, name), Qt::LeftButton);
}

// While it lives, the dialogs a form opens are shown without a nested event
// loop and handed to `drive`, which acts on them through their widgets.
// The current data module must have a MessageRecorder installed.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QDialog&)> drive)
        : m_recorder(dynamic_cast<MessageRecorder&>(*SysData().Messenger())),
          m_previous(std::exchange(m_recorder.modal, [this, drive](QDialog& dialog) {
              ++opened;
              dialog.show();
              drive(dialog);
              return dialog.result();
          }))
    {
    }
    ~ModalDriver() { m_recorder.modal = m_previous; }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    int opened = 0;

private:
    MessageRecorder& m_recorder;
    std::function<int(QDialog&)> m_previous;
};
