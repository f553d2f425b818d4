import kit

Dialog {
    titleKey: "FORMATION.PRESETS"
    frameWidth: 670
    frameHeight: 1080

    List {
        objectName: "scroll"
        slot: Card {
            padding: Theme.gap

            HBox {
                Figure { implicitWidth: 64; implicitHeight: 72 }
                Heading { objectName: "nameText"; align: Qt.AlignLeft; elide: true }
                IconButton { objectName: "nameChangeBtn"; icon: "edit" }
            }
            PartySummary {}
            HBox {
                SmallButton { objectName: "saveBtn"; key: "FORMATION.PRESET_SAVE"; Layout.fillWidth: true }
                SmallButton { objectName: "loadBtn"; key: "FORMATION.PRESET_LOAD"; primary: true; Layout.fillWidth: true }
            }
        }
    }
}
