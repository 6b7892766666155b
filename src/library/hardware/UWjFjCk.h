#pragma once
#include <QDialog>

class TSetLinesPage;

// "五金配套附件" as the composite window editor shows it: the lines of one
// set with their prices; lines can be added and deleted.
class TfrmWjFjCk : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWjFjCk(const QString& fjID, QWidget* parent = nullptr);

private:
    TSetLinesPage* pgLines;
};
