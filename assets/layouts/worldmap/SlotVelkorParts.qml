import kit

// One vessel part in the list: its name, its rank and what it gives at that rank.
// Looks: 0 locked, 1 open but not yet raised, 2 owned.
CardButton {
    id: part

    property int look: 0

    objectName: "thisBtn"
    // Three to a line, whatever the length of what a part gives, which wraps.
    implicitWidth: 180
    implicitHeight: 320
    Layout.fillHeight: false

    Group {
        implicitHeight: 110
        Icon { objectName: "iconImage"; size: 110; anchors.horizontalCenter: parent.horizontalCenter; grey: part.look === 0 }
        Icon { objectName: "statIconImage"; size: 40; anchors { right: parent.right; bottom: parent.bottom } }
    }
    Label { objectName: "nameText"; color: part.look === 0 ? Theme.faintInk : Theme.ink }
    Label { objectName: "levelText"; color: part.look === 2 ? Theme.ink : Theme.faintInk }
    Caption { objectName: "effectText"; visible: part.look !== 0; size: Theme.smallSize }
    Caption { objectName: "lockText"; visible: part.look === 0; color: Theme.bad }
}
