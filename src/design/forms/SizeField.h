#pragma once
#include <optional>

class QLineEdit;

// Fields of an overall window size in whole millimetres. A key that would
// make the text anything but a positive whole number is refused at once with
// "数字非法！", so a typo never reaches the drawing as a size of 0. An empty
// field is being typed and is allowed.
void MakeSizeField(QLineEdit* edit);

// The size the field holds; none when it is empty or, for a text the caller
// set, not a positive whole number.
std::optional<int> SizeFieldValue(const QLineEdit* edit);
