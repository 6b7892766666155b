#pragma once
#include <QDialog>
#include <QLabel>

class QProgressBar;
class QTimer;

// A label that reports clicks; the progress window's image-and-text commands.
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// "计算控制器": progress of one optimizer run (candidates of the current
// generation, generations done, elapsed time, best utilisation so far) with
// the commands to accept the plan found so far or to cancel the whole run.
// The run form closes it when the optimizer has reported its result.
class TfrmCulcControler : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCulcControler(QWidget* parent = nullptr);

    void SetTotalMaximum(int generations);

    // The optimizer's reports.
    void ReciveMsg() { isOk = true; }         // the run is over
    void ReciveProcess(const QString& text);  // a generation is done: "96.4%:7"
    void ReciveProcess2(int candidate);       // candidate 1..30 of the generation is built

    void Timer1Timer();
    void Image2Click();    // accept
    void imgCancelClick(); // cancel

    // Closed by the run form once the result is stored.
    void CloseByRun();

    int tm = 0;        // elapsed seconds
    bool isOk = false; // the plan was accepted or the run completed

signals:
    void calcAccept();
    void calcCancel();

protected:
    // Neither Escape nor the window manager close it: only its two commands and the run do.
    void reject() override {}
    void showEvent(QShowEvent* event) override;

private:
    QProgressBar* pbSearch;
    QProgressBar* pbTotal;
    QLabel* lblTime;
    QLabel* lblRate;
    QTimer* Timer1;
};
