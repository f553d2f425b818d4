import kit

// The engine room's engine: four parts that its grades bolt on, and five fires of which one burns.
Item {
    implicitWidth: 320
    implicitHeight: 220

    Item {
        objectName: "engineroom"
        anchors.fill: parent

        Icon { name: "icon/engine"; size: 150; anchors.centerIn: parent }
        Repeater {
            model: 4
            Icon {
                objectName: "engine_0" + (index + 1)
                name: "gear"
                size: 52
                color: Theme.brass
                x: [10, 258, 10, 258][index]
                y: [10, 10, 150, 150][index]
            }
        }
        Row {
            objectName: "ToggleCtrl"
            spacing: Theme.tight
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }

            Repeater {
                model: 5
                ToggleBase {
                    objectName: "engine_0" + (index + 1)
                    width: 40
                    height: 40

                    Icon { name: "sparkle"; size: 36; anchors.centerIn: parent; grey: !parent.isOn }
                }
            }
        }
    }
}
