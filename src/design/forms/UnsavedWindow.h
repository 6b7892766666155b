#pragma once
#include <functional>

// The close of a window editor: with unsaved changes it asks
// "窗型已修改，是否保存？". True when the editor may close now (nothing changed,
// or the user discards); "保存" runs `save`, which closes the editor itself
// when it succeeds; "取消" keeps it open.
bool MayCloseWindowEditor(bool changed, const std::function<void()>& save);
