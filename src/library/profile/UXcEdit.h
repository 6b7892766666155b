#pragma once
#include "data/ProfileStore.h"
#include "library/LibraryEditDialog.h"

class QComboBox;
class QLineEdit;

// The add and edit dialogs of main and auxiliary profiles.
enum class TXcEditMode { AddMain, AddAux, EditMain, EditAux };

class TfrmXcEdit : public TLibraryEditDialog {
    Q_OBJECT
public:
    // `profile` prefills the fields (its parID tells the main profile of an
    // auxiliary one); `mainText` is the main profile's "code/name".
    TfrmXcEdit(TXcEditMode mode, const QString& seriesId, const TProfile& profile, const QString& mainText = {},
               QWidget* parent = nullptr);

    // A profile was stored since the dialog opened.
    bool changed = false;

signals:
    // After each stored profile, so the library list can reload.
    void Saved();

protected:
    void Save() override;

private:
    void FillCodes();
    void SetFields(const TProfile& p);
    TProfile Fields() const;
    bool IsAux() const { return m_mode == TXcEditMode::AddAux || m_mode == TXcEditMode::EditAux; }

    TXcEditMode m_mode;
    QString m_seriesId;
    TProfile m_profile;
    QComboBox* cbCode;
    QComboBox* cbName;
    QLineEdit* txtMizh;
    QLineEdit* txtLength;
    QLineEdit* txtColor;
    QLineEdit* txtBihou;
    QLineEdit* txtPrice;
    QLineEdit* txtZcMin = nullptr;
    QLineEdit* txtFcSl = nullptr;
};
