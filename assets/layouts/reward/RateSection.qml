import kit

VBox {
    property alias key: heading.key
    property alias text: heading.text
    property alias stars: stars.count

    spacing: Theme.tight

    Face {
        anchors.fill: undefined
        color: Theme.dusk
        gloss: false
        lip: 0
        implicitHeight: 56
        Layout.fillWidth: true

        HBox {
            anchors { fill: parent; leftMargin: Theme.gap + 4; rightMargin: Theme.gap + 4 }

            Stars { id: stars; visible: count > 0 }
            Outlined { id: heading; align: Qt.AlignLeft }
            Outlined { objectName: "probText"; hug: true; color: Theme.gold }
        }
    }
    VBox { objectName: "rows"; spacing: Theme.tight; slot: SlotResultItemRate {} }
    // The room of the rows that are not made yet.
    Item { objectName: "reserve"; visible: implicitHeight > 0; Layout.fillWidth: true }
}
