#pragma once
#include <QDialog>

class QProgressBar;

// "请等待": shows how far a long loop on the user-interface thread has got.
// The caller sets the maximum, shows the window without waiting, steps it
// after each item and lets pending events run so that it repaints.
class TfrmWating : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWating(QWidget* parent = nullptr);

    void SetMaximum(int maximum);
    // One more item done.
    void Step();

private:
    QProgressBar* pbWait;
};
