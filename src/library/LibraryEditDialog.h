#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <initializer_list>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

// Library forms open their dialogs through the data module's messenger, so
// tests can drive them; without a messenger the dialog runs its own loop.
int ShowLibraryModal(QDialog& dialog);

// The dialog family of the material libraries: a caption, a column of
// labelled fields, and an OK and a close button. OK runs Save(), which
// checks, stores and decides whether the dialog closes.
class TLibraryEditDialog : public QDialog {
    Q_OBJECT
protected:
    TLibraryEditDialog(const QString& caption, QWidget* parent, const QString& okCaption = QStringLiteral("确定(&O)"),
                       const QString& closeCaption = QStringLiteral("关闭(&C)"));
    virtual void Save() = 0;

    QLineEdit* AddEdit(const char* name, const QString& label, const QString& text = {},
                       const QString& suffix = {});
    QComboBox* AddCombo(const char* name, const QString& label, bool editable);
    // True when every field holds a number; an empty field becomes "0.00",
    // a bad one is cleared with "数字非法！".
    static bool NumbersOk(std::initializer_list<QLineEdit*> edits);

    QFormLayout* form;
    QPushButton* btnOK;
    QPushButton* btnClose;
};

// One text to enter and store: series names, supplier names, a series'
// price or colour.
struct TOneField {
    TOneField(QString caption_, QString label_, const char* name_ = "txtName", QString text_ = {})
        : caption(std::move(caption_)), label(std::move(label_)), name(name_), text(std::move(text_))
    {
    }
    QString caption;
    QString label;
    const char* name = "txtName";
    QString text;            // prefilled
    QString suffix;          // unit after the field
    QString requiredMessage; // empty: an empty text is stored
    bool numeric = false;
    QString successText; // shown once stored; empty: nothing
    QString okCaption = QStringLiteral("确定(&O)");
    QString closeCaption = QStringLiteral("关闭(&C)");
};

class TfrmOneField : public TLibraryEditDialog {
    Q_OBJECT
public:
    // `store` writes the trimmed text; true when it was stored.
    TfrmOneField(const TOneField& field, std::function<bool(const QString&)> store, QWidget* parent = nullptr);

protected:
    void Save() override;

private:
    TOneField m_field;
    std::function<bool(const QString&)> m_store;
    QLineEdit* m_edit;
};
