import kit

// A familiar skin (SlotFamiliarSkinList). Looks: 0 owned, 1 worn, 2 not owned.
Tappable {
    id: slot

    property int look: 2

    implicitHeight: 150
    Layout.fillWidth: true

    CardFace { anchors.fill: parent; selected: selected.visible }
    HBox {
        anchors { fill: parent; margins: Theme.gap }

        Figure { objectName: "familiarSD"; implicitWidth: 120; implicitHeight: 120; opacity: slot.look === 2 ? 0.5 : 1 }
        VBox {
            spacing: 2

            Label { objectName: "nameText"; align: Qt.AlignLeft }
            Caption { objectName: "descText"; size: Theme.smallSize; align: Qt.AlignLeft }
        }
        Badge { key: slot.look === 1 ? "FAMILIAR.WORN" : "FAMILIAR.NOT_OWNED"; visible: slot.look !== 0; color: slot.look === 1 ? Theme.green : Theme.slate }
    }
    Icon { id: selected; objectName: "selectedObj"; name: "check"; size: 44; anchors { right: parent.right; top: parent.top; margins: 6 } }
}
