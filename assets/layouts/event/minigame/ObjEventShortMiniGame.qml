import kit

// One cell of the quarry. Looks: 0 closed rock, 1 dug.
Tappable {
    id: cell

    property int look: 0

    implicitWidth: 104
    implicitHeight: 104

    Plate {
        anchors.fill: parent
        radius: 18
        color: cell.look === 0 ? Theme.leather : Qt.darker(Theme.tan, 1.2)
        relief: cell.look === 0 ? 40 : -30
        outline: Theme.outline
        outlineWidth: Theme.line
    }
    Icon { visible: cell.look === 0; name: "icon/rock"; size: 64; color: Theme.faintInk; anchors.centerIn: parent }
    Icon { visible: cell.look === 1; name: "icon/pick"; size: 44; grey: true; anchors.centerIn: parent; opacity: 0.5 }
}
