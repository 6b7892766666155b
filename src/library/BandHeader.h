#pragma once
#include <QString>
#include <QVector>
#include <QWidget>

class QTreeWidget;

// A row of band captions above the column headings of a tree list; each
// band spans a group of columns and follows their widths and scrolling.
class TBandHeader : public QWidget {
    Q_OBJECT
public:
    struct TBand {
        QString caption;
        QVector<int> columns;
    };
    TBandHeader(QTreeWidget* tree, QVector<TBand> bands, QWidget* parent = nullptr);
    QSize sizeHint() const override;

    const QVector<TBand>& Bands() const { return m_bands; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTreeWidget* m_tree;
    QVector<TBand> m_bands;
};
