import kit

Dialog {
    titleKey: "PLAYER_BUFF.TITLE"
    frameWidth: 660
    spacing: Theme.gap

    SlotPlayerBuff { objectName: "atkBuffSlot" }
    SlotPlayerBuff { objectName: "atkSpeedBuffSlot" }
    SlotPlayerBuff { objectName: "resourceBuffSlot" }
    SlotPlayerBuff { objectName: "returnBuffSlot" }
    Card {
        id: pioneer

        // Inactive, growing, or at its cap.
        property int look: 0

        objectName: "slotPioneerBuff"
        row: true
        padding: Theme.gap

        ItemSlot { icon: "mainbuff/image_mainbuff_5"; size: 100; grade: pioneer.look === 0 ? 0 : 4; tappable: false }
        VBox {
            spacing: 2
            HBox {
                Heading { key: "PLAYER_BUFF.NAME_5"; align: Qt.AlignLeft }
                Badge { objectName: "percentText"; color: [Theme.slate, Theme.green, Theme.amber][pioneer.look] }
            }
            Caption { objectName: "descriptionText"; align: Qt.AlignLeft }
            Body { objectName: "conditionNtimeText"; size: Theme.smallSize; align: Qt.AlignLeft; color: pioneer.look === 0 ? Theme.bad : Theme.good }
        }
    }
}
