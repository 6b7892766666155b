/*
 * Returns true when the window editor may close: at once if nothing changed or the user discards
 * the changes, and false after Save or Cancel.
 */
#include "design/forms/UnsavedWindow.h"

#include "data/forms/UiHelpers.h"

bool MayCloseWindowEditor(bool changed, const std::function<void()>& save)
{
    if (!changed)
        return true;
    switch (AskSave(QStringLiteral("窗型已修改，是否保存？"))) {
    case TSaveChoice::Save:
        save();
        return false;
    case TSaveChoice::Cancel:
        return false;
    case TSaveChoice::Discard:
        break;
    }
    return true;
}
