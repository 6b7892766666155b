#pragma once
#include "data/ProfileStore.h"
#include "library/common/RecordDialog.h"

// The add and edit dialogs of main and auxiliary profiles.
enum class TXcEditMode { AddMain, AddAux, EditMain, EditAux };

// Adding stays open for the next profile of the series and emits Saved()
// after each one; editing closes once stored.
class TfrmXcEdit : public TRecordDialog {
    Q_OBJECT
public:
    // `profile` prefills the fields (its parID tells the main profile of an
    // auxiliary one); `mainText` is the main profile's "code/name".
    TfrmXcEdit(TXcEditMode mode, const QString& seriesId, const TProfile& profile, const QString& mainText = {},
               QWidget* parent = nullptr);

private:
    bool StoreProfile(const TRecord& fields);
    void NextProfile();

    TXcEditMode m_mode;
    QString m_seriesId;
    TProfile m_profile;
};
