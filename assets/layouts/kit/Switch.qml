import kit

ToggleBase {
    id: toggle

    implicitWidth: 96
    implicitHeight: Theme.tapSize

    Plate {
        anchors { fill: parent; topMargin: 10; bottomMargin: 10 }
        color: toggle.isOn ? Theme.green : Theme.slate
        radius: height / 2
        relief: -20
        outline: Theme.outline
        outlineWidth: Theme.line
    }
    Knob {
        x: toggle.isOn ? toggle.width - width : 0

        Behavior on x { NumberAnimation { duration: Theme.quick } }
    }
}
