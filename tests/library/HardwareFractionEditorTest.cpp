#include "GlassHardwareTestSupport.h"
#include "library/hardware/UWjFj.h"
#include "library/hardware/UWjYladd.h"

#include <QComboBox>

// Part of an item per component (1.5 m of seal per casement) is stored as
// the number typed and listed so; the window results carry it on.
TEST(HardwareFractionEditor, AFractionalQuantityIsStoredAndListedAsTyped)
{
    TestDb t;
    t.exec("INSERT INTO wdx_scm_wujin(pjID,pjName,pjType,danwei,price) VALUES(5,'密封胶条','','米',3)");
    t.exec("INSERT INTO wdx_dsgn_wujPtCate(fjID,fjName) VALUES(1,'平开配套')");
    TfrmWjFj frm;
    frm.show();
    ModalDriver driver([&](QDialog& d) {
        Child<QComboBox>(&d, "cbGj")->setCurrentIndex(5);
        SetText(&d, "txtC", "1.5");
        Click(&d, "btnOK");
        Click(&d, "btnClose");
    });
    Click(&frm, "btnLineAdd");
    EXPECT_TRUE(t.messages.all.isEmpty());
    EXPECT_EQ(Rows(t, "SELECT wjCount,typeof(wjCount) FROM wdx_dsgn_wujPt"), QStringList{"1.5|real"});
    EXPECT_EQ(GridRows(&frm, "grdLines"), QStringList{"密封胶条||1.5|米|F 左或右平开扇使用的五金"});
}
