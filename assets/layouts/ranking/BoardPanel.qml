import kit

// What every board panel has: its tabs, the board's title and countdown, the list (or a placeholder), and the own row.
VBox {
    id: panel

    // The tabs, and whatever goes beside the countdown.
    default property alias tabs: tabRow.data
    property alias extras: extraRow.data
    property alias emptyKey: empty.key
    property alias slot: list.slot
    property alias ownRow: own.data

    anchors.fill: parent

    ToggleGroup { id: tabRow }
    HBox {
        Heading { objectName: "boardTitleText"; align: Qt.AlignLeft }
        Icon { name: "clock"; size: 32; visible: remain.text !== "" }
        Label { id: remain; objectName: "remainSeasonText"; hug: true }
        HBox { id: extraRow; Layout.fillWidth: false }
    }
    Group {
        Layout.fillHeight: true
        Layout.fillWidth: true

        Item {
            objectName: "listObj"
            anchors.fill: parent

            List { id: list; objectName: "scroll"; anchors.fill: parent; spacing: Theme.tight }
        }
        Body { id: empty; objectName: "emptyListObj"; anchors.centerIn: parent; width: parent.width }
    }
    Divider {}
    Item { id: own; implicitHeight: childrenRect.height; Layout.fillWidth: true }
}
