import kit

// Looks: 0 a day to come, 1 a granted day, 2 a fifth day to come, 3 a granted fifth day. A fifth day's gift is no
// bigger than its neighbours', so it is drawn as they are: gold here would read as the day of the log-in, or as a
// prize that the board does not give.
Card {
    id: day

    property int look: 0
    readonly property bool granted: look === 1 || look === 3

    implicitWidth: 138
    implicitHeight: 178
    padding: 6
    spacing: 2

    Label { objectName: "dayText"; size: Theme.smallSize; color: Theme.ink }
    ItemSlot {
        objectName: "slot"
        size: 96
        tappable: false
        grade: 2
        grey: day.granted
        Layout.alignment: Qt.AlignHCenter

        Icon { objectName: "iconImage"; anchors { fill: parent; margins: 10 } grey: day.granted }
        Label { objectName: "amountText"; size: Theme.smallSize; anchors { right: parent.right; bottom: parent.bottom; margins: 4 } hug: true }
        Icon {
            visible: day.granted
            name: "check"
            size: 74
            color: Theme.green
            anchors.centerIn: parent

            PopIn { objectName: "stampAnim"; autoPlay: false; from: 2.2 }
        }
    }
}
