#pragma once
#include <QString>
#include <QStringList>

// The component a hardware-set line applies to (wdx_dsgn_wujPt.winGjID):
// its quantity counts once per outer-frame bar (1) or once per sash of a kind.
enum THardwareComponent : int {
    hcFrameBar = 1,          // A
    hcSliding2 = 2,          // B
    hcSliding3 = 3,          // C
    hcSliding4 = 4,          // D
    hcVerticalSliding = 5,   // E
    hcSideCasement = 6,      // F
    hcTopBottomCasement = 7, // G
    hcDoubleCasement = 8,    // H
    hcPivot = 9,             // I
    hcTopHung = 10,          // J
    hcDoorCasement = 11,     // K
    hcLouver = 12,           // L
};

inline constexpr int kHardwareComponentCount = 12;

// The component texts in code order: entry i is code i + 1. A line stores
// its component's text in wdx_dsgn_wujPt.bz, so lines sorted by it come
// grouped by letter.
inline const QStringList& HardwareComponentTexts()
{
    static const QStringList labels = {
        QStringLiteral("A 外框每根材料使用的五金"),
        QStringLiteral("B 双推拉扇使用的五金"),
        QStringLiteral("C 三推拉扇使用的五金"),
        QStringLiteral("D 四推拉扇使用的五金"),
        QStringLiteral("E 上下推拉扇使用的五金"),
        QStringLiteral("F 左或右平开扇使用的五金"),
        QStringLiteral("G 上或下平开扇使用的五金"),
        QStringLiteral("H 左右(双)平开扇使用的五金"),
        QStringLiteral("I 中悬扇使用的五金"),
        QStringLiteral("J 左或右上悬窗使用的五金"),
        QStringLiteral("K 左或右平开门扇（带门板）使用的五金"),
        QStringLiteral("L 百叶窗扇使用的五金"),
    };
    return labels;
}

// The text of component `winGjID`; empty outside 1..12.
inline QString HardwareComponentText(int winGjID)
{
    return winGjID >= 1 && winGjID <= kHardwareComponentCount ? HardwareComponentTexts()[winGjID - 1] : QString();
}
