import kit

// `look` is the rarity. What is put into it goes between the stats and the crests.
VBox {
    id: card

    default property alias items: middle.data
    property int look: 0
    readonly property color tone: Theme.grades[look + 1]

    spacing: Theme.tight + 2

    children: [
        HBox {
            spacing: Theme.margin

            Item {
                implicitWidth: 168
                implicitHeight: 200

                Icon { objectName: "crestHalo"; name: "rays"; color: card.tone; size: 250; anchors.centerIn: parent }
                ItemSlot { objectName: "equipmentImage"; size: 160; grade: card.look + 1; tappable: false; anchors.horizontalCenter: parent.horizontalCenter; y: 10 }
                Badge { objectName: "rarityText"; color: card.tone; y: 156; anchors.horizontalCenter: parent.horizontalCenter }
            }
            VBox {
                spacing: 4
                Layout.alignment: Qt.AlignTop

                HBox {
                    Heading { objectName: "nameText"; align: Qt.AlignLeft }
                    Badge { objectName: "tierText"; color: Theme.dusk }
                }
                StatRow { objectName: "mainStatSlot"; implicitHeight: 48 }
                StatRow { objectName: "subStatSlot1"; implicitHeight: 48 }
                StatRow { objectName: "subStatSlot2"; implicitHeight: 48 }
            }
        },
        VBox { id: middle; visible: children.length > 0; spacing: card.spacing },
        VBox {
            objectName: "crests"
            visible: !noCrest.visible
            spacing: 4

            Repeater {
                model: 5

                SlotCrest { objectName: index }
            }
        },
        Caption { id: noCrest; objectName: "noCrestObj"; key: "EQUIP.MAGICCREST_NONE"; Layout.margins: Theme.margin }
    ]
}
