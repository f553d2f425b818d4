import kit

// One vessel part in the list. Looks: 0 locked, 1 open but not yet raised, 2 owned.
CardButton {
    id: part

    property int look: 0

    objectName: "thisBtn"
    implicitHeight: 220
    Layout.fillHeight: false

    Group {
        implicitHeight: 110
        Icon { objectName: "iconImage"; size: 110; anchors.horizontalCenter: parent.horizontalCenter; grey: part.look === 0 }
        Icon { objectName: "statIconImage"; size: 40; anchors { right: parent.right; bottom: parent.bottom } }
    }
    Label { objectName: "levelText"; color: part.look === 2 ? Theme.ink : Theme.faintInk }
    Caption { objectName: "lockText"; visible: part.look === 0; color: Theme.bad }
}
