import kit
import "../widgets"

Dialog {
    titleKey: "COMMON.PURCHASE"

    UIObjEnum { objectName: "cashEnum"; Layout.alignment: Qt.AlignRight }
    Body { objectName: "descText"; size: Theme.headingSize; Layout.minimumHeight: 100 }
    GridBox {
        rowSpacing: Theme.tight
        Button { objectName: "advBtn"; key: "COMMON.WATCH_AD"; icon: "ad"; wide: true; implicitWidth: 260; implicitHeight: 100 }
        CostButton { objectName: "payBtn"; key: "COMMON.PURCHASE"; wide: true; implicitWidth: 260 }
        Label { objectName: "advCountText" }
        Label { objectName: "buyCountText" }
    }
}
