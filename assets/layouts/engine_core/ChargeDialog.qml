import kit
import "../reward"
import "../widgets"

// A button that is put into it stands beside the one for the ad. `timed` is for a stock that refills, and that pays more after an ad.
Dialog {
    id: dialog

    default property alias buttons: extras.data
    property alias descKey: desc.key
    property bool timed: true

    items: [
        UIObjEnum { objectName: "currency"; Layout.alignment: Qt.AlignRight },
        Body { id: desc; objectName: "descText" },
        Showcase {
            implicitHeight: 210

            SlotResultRewardBtn { objectName: "rewardSlot"; size: 140; anchors.centerIn: parent }
        },
        HBox {
            visible: dialog.timed

            StatRow { objectName: "remainCountText"; key: "ENGINE.CHARGE_STOCK" }
            StatRow { objectName: "chargeTimeText"; key: "ENGINE.CHARGE_NEXT"; icon: "clock" }
        },
        Heading { objectName: "selectCountText"; size: Theme.titleSize },
        CountSlider { objectName: "countSlider" },
        HBox {
            visible: dialog.timed

            Button { objectName: "advBtn"; key: "ENGINE.CHARGE_ADV"; icon: "ad"; color: Theme.green; size: Theme.bodySize; implicitWidth: 280; implicitHeight: 100 }
            HBox { id: extras }
        },
        Button { objectName: "getBtn"; key: "ENGINE.CHARGE_GET"; primary: true; implicitWidth: 300 }
    ]
}
