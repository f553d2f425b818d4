import kit

// `look` is the core's group, from 0. A light's look 1 is an active part.
ItemSlot {
    property int look: 0

    grade: look + 1

    Row {
        objectName: "partsLights"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -4 }
        spacing: 2

        Repeater {
            model: 5

            Plate {
                property int look: 0

                objectName: index
                width: 18
                height: 18
                radius: 9
                color: look === 1 ? Theme.good : Theme.abyss
                outline: look === 1 ? Theme.outline : Theme.slate
                outlineWidth: 2
            }
        }
    }
}
