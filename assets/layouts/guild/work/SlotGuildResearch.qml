import kit

// One research line. Looks: 0 open, 1 locked by the guild's level, 2 at the top level.
Card {
    id: line

    property int look: 0

    row: true
    padding: 12

    VBox {
        spacing: 2

        HBox {
            Label { objectName: "nameText"; align: Qt.AlignLeft }
            Label { objectName: "effectValueText"; hug: true; color: Theme.good }
        }
        Caption { objectName: "descText"; align: Qt.AlignLeft }
        HBox {
            spacing: Theme.tight

            Bar { objectName: "expSlider"; Layout.fillWidth: true; implicitHeight: 24; color: Theme.amber }
            Label { objectName: "expText"; hug: true; size: Theme.smallSize }
        }
    }
    VBox {
        Layout.fillWidth: false
        implicitWidth: 160
        spacing: 2

        SmallButton { objectName: "researchBtn"; key: "GUILD.RESEARCH_BTN"; visible: line.look !== 2; available: line.look === 0 }
        Label { objectName: "unlockText"; visible: line.look === 1; size: Theme.smallSize; color: Theme.bad }
        Label { key: "GUILD.RESEARCH_MAX"; visible: line.look === 2; size: Theme.smallSize; color: Theme.gold }
    }
}
