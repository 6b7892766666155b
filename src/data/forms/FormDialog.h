#pragma once
#include <QDialog>
#include <utility>

// A modal form that prepares itself once, when it is first shown: by then
// its caller has set the inputs.
class TFormDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    virtual void FormShow() = 0;
    bool WasShown() const { return m_shown; }

    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        if (!std::exchange(m_shown, true))
            FormShow();
    }

private:
    bool m_shown = false;
};
