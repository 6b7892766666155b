#include "design/forms/SizeField.h"

#include "data/UnitData.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

// Up to 99999 mm; a leading 0 would make 0 or a size the user did not mean.
const QRegularExpression kSize(QStringLiteral("[1-9][0-9]{0,4}"));

} // namespace

void MakeSizeField(QLineEdit* edit)
{
    edit->setValidator(new QRegularExpressionValidator(kSize, edit));
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [] { ShowInfo(QStringLiteral("数字非法！")); });
}

std::optional<int> SizeFieldValue(const QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
    return value;
}
