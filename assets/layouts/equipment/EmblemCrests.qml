import kit

VBox {
    id: crests

    property bool lockable: true

    objectName: "crests"
    spacing: 4

    Repeater {
        model: 4

        SlotCrest { objectName: index; lockable: crests.lockable }
    }
}
