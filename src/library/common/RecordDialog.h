#pragma once
#include "library/common/LibraryDb.h"

#include <QDialog>
#include <QVector>
#include <functional>

class QLineEdit;

// One text field of a record dialog.
struct TRecordField {
    const char* name;   // object name of its edit
    QString column;     // key of its value in the record
    QString label;
    QString required;   // message shown when it is left empty; empty: optional
    QString initial;    // text of a new record
};

// The add and edit dialogs of the library rows: labelled text fields,
// "确定(&O)" and "关闭(&C)". "确定(&O)" checks the required fields in their
// order, stopping at the first empty one, then hands the trimmed values to
// `store`; a stored record closes the dialog with `isOk` set, a failed write
// keeps it open without a message.
class TRecordDialog : public QDialog {
    Q_OBJECT
public:
    using Store = std::function<bool(const TRecord&)>;

    // `page`, when given, is the caption of the one tab page holding the fields.
    TRecordDialog(const QString& caption, const QVector<TRecordField>& fields, Store store,
                  const QString& page = {}, QWidget* parent = nullptr);

    // The fields as entered, trimmed, by column; plus the values of Keep().
    TRecord Values() const;
    // Fills the fields whose columns `record` holds.
    void SetValues(const TRecord& record);
    // Carries a value the fields do not show (the id of an edited row).
    void Keep(const QString& column, const QString& value) { m_kept.insert(column, value); }

    bool isOk = false;

private:
    void OkClicked();

    QVector<TRecordField> m_fields;
    QVector<QLineEdit*> m_edits;
    TRecord m_kept;
    Store m_store;
};

// Shows `dialog` through the messenger; true when it stored its record.
bool RunRecordDialog(TRecordDialog& dialog);
