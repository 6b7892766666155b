#pragma once
#include "library/common/LibraryDb.h"

#include <QDialog>
#include <QStringList>
#include <QVector>
#include <functional>

class QComboBox;
class QLineEdit;

// How a record field is entered.
enum class TFieldKind {
    Text,   // a line edit
    Shown,  // a read-only line edit; not part of the values
    Combo,  // an editable list: one of `items` or any text
    Choice, // a fixed list: one of `items`
};

// One field of a record dialog.
struct TRecordField {
    const char* name = nullptr; // object name of its widget
    QString column = {};        // key of its value in the record
    QString label = {};
    QString required = {}; // message shown when it is left empty; empty: optional
    QString initial = {};  // text of a new record
    QString suffix = {};   // unit shown after the field
    bool numeric = false; // a number: an empty one becomes "0.00", a bad one is refused
    TFieldKind kind = TFieldKind::Text;
    QStringList items = {};
};

// What a record dialog does around its fields.
struct TRecordDialogOptions {
    QString page = {};        // caption of the one tab page holding the fields; empty: no tab
    QString successText = {}; // shown after each stored record; empty: nothing
    bool stayOpen = false; // after a store, stays open for the next record
    QString okCaption = QStringLiteral("确定(&O)");
    QString closeCaption = QStringLiteral("关闭(&C)");
};

// The add and edit dialogs of the library rows: labelled fields, an OK and
// a close button. OK checks the fields in their order (required, then
// numeric), stopping at the first refused one, then hands the trimmed values
// to `store`. A failed write keeps the dialog open without a message; a
// stored record sets `isOk`, shows the success text, emits Saved() and
// closes the dialog unless it stays open.
class TRecordDialog : public QDialog {
    Q_OBJECT
public:
    using Store = std::function<bool(const TRecord&)>;

    TRecordDialog(const QString& caption, const QVector<TRecordField>& fields, Store store,
                  const TRecordDialogOptions& options = {}, QWidget* parent = nullptr);

    // The fields as entered, trimmed, by column; plus the values of Keep().
    TRecord Values() const;
    // Fills the fields whose columns `record` holds.
    void SetValues(const TRecord& record);
    // Carries a value the fields do not show (the id of an edited row).
    void Keep(const QString& column, const QString& value) { m_kept.insert(column, value); }
    // Fills the fields from a stored row and keeps its id, for an update.
    void SetRow(const TRecord& row, const QString& idColumn)
    {
        SetValues(row);
        Keep(idColumn, row.value(idColumn));
    }

    // A record was stored since the dialog opened.
    bool isOk = false;

signals:
    // After each stored record, so a list can reload.
    void Saved();

protected:
    QLineEdit* Edit(const char* name) const;
    QComboBox* Combo(const char* name) const;

private:
    void OkClicked();
    bool Refused(int field) const;

    QVector<TRecordField> m_fields;
    QVector<QWidget*> m_widgets;
    TRecord m_kept;
    Store m_store;
    TRecordDialogOptions m_options;
};

// Shows `dialog` through the messenger; true when it stored a record.
bool RunRecordDialog(TRecordDialog& dialog);
