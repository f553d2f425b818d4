import kit
import "../reward"

Dialog {
    Heading { objectName: "titleText" }
    List {
        objectName: "scroll"
        implicitHeight: 420
        slot: Card {
            row: true
            padding: Theme.tight
            SlotResultRewardBtn { objectName: "rewardBtn"; size: 96 }
            Label { objectName: "infoText"; align: Qt.AlignLeft }
            Badge { objectName: "bonusText" }
        }
    }
    HBox {
        Layout.fillWidth: false
        Icon { name: "resultreward/icon_resultitem_1300"; size: 36 }
        Label { key: "INAPP.MILEAGE"; hug: true }
        Label { objectName: "mileageText"; hug: true; color: Theme.gold }
    }
    Caption { objectName: "descText" }
    CostButton {
        objectName: "buyBtn"
        key: "COMMON.PURCHASE"
        Icon { objectName: "redDiaImage"; size: 30; x: 20; y: parent.height - 48 }
    }
}
