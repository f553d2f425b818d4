import kit

// Look 1 waits for its core's level.
Card {
    id: part

    property int look: 0

    row: true
    padding: Theme.gap
    implicitHeight: 148

    ItemSlot {
        size: 88
        grade: 2
        grey: part.look === 1
        tappable: false

        Badge { objectName: "levelText"; color: Theme.dusk; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom } }
    }
    VBox {
        spacing: 2

        Label { objectName: "nameText"; align: Qt.AlignLeft }
        Caption { objectName: "effectText"; align: Qt.AlignLeft }
        Bar {
            id: pieces
            objectName: "pieceBar"
            visible: part.look === 0
            implicitWidth: 100

            Label { key: "ENGINE.PARTS_INACTIVE"; anchors.fill: parent; visible: !pieces.text; size: Theme.smallSize; color: Theme.mist; darken: false }
        }
        Label { objectName: "unlockDescText"; visible: part.look === 1; align: Qt.AlignLeft; size: Theme.smallSize; color: Theme.bad }
    }
    CostButton { objectName: "buyPieceBtn"; visible: part.look === 0; key: "ENGINE.PARTS_PIECES"; primary: false; size: Theme.smallSize; implicitWidth: 116; Layout.fillWidth: false }
    Button { objectName: "levelUpBtn"; primary: true; size: Theme.smallSize; implicitWidth: 112; implicitHeight: 100; Layout.fillWidth: false }
}
