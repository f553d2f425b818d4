import kit

// A caption over a price. The price is the text "costText", and turns red while the button is `lacking`.
Button {
    id: button

    property alias cost: cost.text
    property alias costName: cost.objectName

    implicitHeight: 100
    size: Theme.bodySize
    primary: true
    footRoom: 46

    Plate {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
        height: 36
        radius: 14
        color: Qt.alpha(Theme.outline, 0.72)

        Outlined {
            id: cost
            objectName: "costText"
            anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
            outlineWidth: 1
            color: button.lacking ? Theme.bad : Theme.cream
        }
    }
}
