import kit

// A research of the laboratory or a training (SlotVelkorFacilityResearch). Looks: 0 waiting, 1 running, 2 done,
// 3 locked by the facility's level, 4 at its last level.
Card {
    id: slot

    property int look: 0

    row: true

    VBox {
        spacing: Theme.tight

        Label { objectName: "nameText"; align: Qt.AlignLeft }
        StatRow { objectName: "statSlot" }
        HBox {
            visible: slot.look <= 1
            Layout.fillWidth: true

            Icon { name: "clock"; size: 30 }
            Label { objectName: "timeText"; align: Qt.AlignLeft; color: slot.look === 1 ? Theme.sky : Theme.ink }
        }
        Label { objectName: "unlockText"; visible: slot.look === 3; align: Qt.AlignLeft; color: Theme.bad; size: Theme.smallSize }
    }
    VBox {
        spacing: Theme.tight
        implicitWidth: 190
        Layout.fillWidth: false

        Label { objectName: "costText"; visible: slot.look <= 1 }
        Button {
            objectName: "researchBtn"
            implicitWidth: 190
            visible: slot.look <= 2
            key: ["VELKOR.RESEARCH_START", "VELKOR.RESEARCH_QUICK", "VELKOR.RESEARCH_COLLECT"][Math.max(0, Math.min(slot.look, 2))]
            color: [Theme.amber, Theme.violet, Theme.green][Math.max(0, Math.min(slot.look, 2))]
            redDot: slot.look === 2
        }
        Badge { key: "COMMON.MAX"; visible: slot.look === 4; color: Theme.amber }
        Icon { name: "lock"; visible: slot.look === 3 }
    }
}
