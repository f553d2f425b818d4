import kit

// One cell: closed or opened, coloured by the card's difficulty.
Tappable {
    id: cell

    property int difficulty: 0
    property bool opened: false
    readonly property color tone: [Theme.green, Theme.sky, Theme.violet][Math.max(0, Math.min(difficulty, 2))]

    implicitWidth: 110
    implicitHeight: 110

    Plate {
        anchors.fill: parent
        radius: 20
        color: cell.opened ? Qt.darker(cell.tone, 1.6) : cell.tone
        relief: cell.opened ? -30 : 30
        outline: Theme.outline
        outlineWidth: Theme.line
    }
    Outlined { objectName: "numberText"; anchors.centerIn: parent; size: Theme.headingSize; visible: !cell.opened }
    Icon { visible: cell.opened; name: "star"; size: 80; color: Theme.gold; anchors.centerIn: parent }
    // Plays once at a tap, then goes: a refused opening leaves nothing behind.
    Icon { objectName: "openEffect"; name: "sparkle"; size: 110; anchors.centerIn: parent; PopIn { objectName: "openAnim"; from: 0.3 } }
}
