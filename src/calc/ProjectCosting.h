#pragma once
#include <QString>
#include <QVector>

// Summary of one project's stored windows, panes, profiles and hardware, and
// the fees that follow from the fee rates applied to the window area.
struct TProjectCosting {
    double WindowArea = 0;    // m²
    double GlassArea = 0;     // m²
    double ProfileWeight = 0; // kg
    double ProfileCost = 0;   // yuan
    double HardwareCost = 0;  // yuan
    // 加工费, 安装费, 机械费, 水电费, 运输费, 管理费, 其他: rate × window area.
    QVector<double> Fees = QVector<double>(7, 0.0);
    double FeeTotal() const;
};

// The labels of the fees, in the order of TProjectCosting::Fees.
const QStringList& FeeLabels();

// Reads the project's rows; queries that fail contribute nothing.
TProjectCosting CalFeiYong(const QString& projectId);

// Number with `decimals` places, halves away from zero, the locale's decimal
// separator: FormatFixed(3.6, 1) = "3.6", FormatFixed(0.125, 2) = "0.13".
QString FormatFixed(double value, int decimals);
QString FormatArea(double m2);      // "0.0㎡"
QString FormatWeight(double kg);    // "0.00㎏"
QString FormatMoney(double yuan);   // "0.00"
QString FormatFee(double yuan);     // "￥0.0"
