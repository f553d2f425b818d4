import kit

// One transcendence effect: its value now and after the next step, its level and the souls that step takes.
Card {
    row: true

    VBox {
        spacing: 2

        HBox {
            Layout.fillWidth: true

            Label { objectName: "titleTxt"; align: Qt.AlignLeft }
            Badge { objectName: "levelTxt"; color: Theme.dusk }
        }
        Caption { objectName: "effectTxt"; size: Theme.smallSize; align: Qt.AlignLeft }
        HBox {
            id: values

            // 0 at the last level, 1 while a next one exists.
            property int look: 1

            objectName: "maxLevelSetting"
            Layout.fillWidth: false

            Heading { objectName: "amountBefore"; hug: true }
            Icon { name: "arrow"; size: 28; color: Theme.good; visible: values.look === 1 }
            Heading { objectName: "amountAfter"; hug: true; color: Theme.good; visible: values.look === 1 }
            Badge { key: "COMMON.MAX"; color: Theme.amber; visible: values.look === 0 }
        }
    }
    Button {
        objectName: "transcendBtn"
        implicitWidth: 170
        primary: true

        Row {
            anchors.centerIn: parent
            spacing: 4

            // At the last level there is no price, and no souls beside it.
            Icon { objectName: "soulImg"; size: 32; visible: cost.visible }
            Outlined { id: cost; objectName: "costTxt" }
            Outlined { key: "COMMON.MAX"; visible: !cost.visible }
        }
    }
}
