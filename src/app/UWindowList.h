#pragma once
#include <QListWidget>

// The window types of the open project as thumbnails with the caption
// "code-width×height×count". Each entry keeps its window id and remark; the
// remark of the selected entry becomes the list's hint. A project without
// windows shows what to do next in the empty list.
class TWindowList : public QListWidget {
    Q_OBJECT
public:
    enum Role { WinIdRole = Qt::UserRole, RemarkRole };

    explicit TWindowList(QWidget* parent = nullptr);

    // Rebuilds the entries from the stored windows of `proID` with `size` ×
    // `size` thumbnails, each drawn when first shown, showing the wait window
    // while it lists them and letting pending events run every few dozen
    // milliseconds. Returns the number of windows, or -1 when the windows
    // could not be read or a newer rebuild took over while this one waited
    // for events.
    int Load(const QString& proID, int size, int blColor);

    // Window id of the selected entry; empty without one.
    QString SelectedWinID() const;

    // The text painted in the list: the next step for a loaded project
    // without windows, empty otherwise.
    QString PlaceholderText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lets pending events run; false when they started a newer rebuild.
    bool ProcessEvents(int serial) const;
    // Cells of one size that hold the largest caption on one line.
    void FitGrid(int size, const QStringList& captions);
    void ShowRemark(QListWidgetItem* current);

    int m_loadSerial = 0;
    // The last Load read a project without windows; cleared when the
    // entries are cleared from outside.
    bool m_emptyProject = false;
};
