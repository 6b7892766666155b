/*
 * Builds a profile reference whose width comes from a fixed table keyed by material role, compared
 * as exact text.
 */
#include "model/DataType.h"

TXC MakeXC(const QString& id, const QString& role)
{
    struct RoleWidth {
        const char16_t* role;
        double width;
    };
    static constexpr RoleWidth kDefaults[] = {
        {u"框料", 60}, {u"框梃", 60}, {u"扇框", 60}, {u"扇梃", 100}, {u"压条", 20}, {u"纱扇", 40},
    };
    TXC xc;
    xc.ID = id;
    xc.Width = 40;
    for (const RoleWidth& entry : kDefaults) {
        if (role == QStringView(entry.role)) {
            xc.Width = entry.width;
            // Stops at the first match.
            break;
        }
    }
    return xc;
}
