import kit
import "../widgets"

// Look 0 is a success, look 1 a failure.
Dialog {
    id: popup

    property int look: 0

    titleKey: look ? "KNIGHT.REVEAL_FAIL" : "KNIGHT.REVEAL_SUCCESS"

    Showcase {
        implicitHeight: 200
        color: popup.look ? Theme.slate : Theme.gold

        Row {
            anchors.centerIn: parent
            visible: popup.look === 0
            spacing: Theme.margin

            Title { objectName: "beforeLevelText"; size: 64 }
            Icon { name: "arrow"; color: Theme.good; anchors.verticalCenter: parent.verticalCenter }
            Title { objectName: "afterLevelText"; size: 64; color: Theme.good }
        }
        Icon {
            name: "star_off"
            size: 130
            anchors.centerIn: parent
            visible: popup.look === 1

            PopIn { objectName: "failFx"; from: 1.5 }
        }
        Burst { objectName: "sucessFx"; anchors.centerIn: parent; reach: 200; sparkCount: 14; visible: popup.look === 0 }
    }
    SlotReveal { objectName: "slotReveal"; look: 1 - popup.look }
    UIObjEnum { objectName: "powerStarEnum" }
    Caption { key: "KNIGHT.REVEAL_AUTO_HINT" }
    Looks {
        objectName: "autoLooks"

        CostButton { objectName: "autoBtn"; key: "KNIGHT.REVEAL_AUTO"; cost: "<sprite name=icon_resultitem_105> 1" }
        Button { objectName: "autoOffBtn"; key: "KNIGHT.REVEAL_STOP"; color: Theme.red }
    }
}
