import kit

// A component place of the workshop (SlotComponentBase). Looks: 0 fitted, 1 empty, 2 locked.
Tappable {
    id: place

    property int look: 2
    property string kind: objectName

    implicitWidth: 148
    implicitHeight: 150

    CardFace { anchors.fill: parent; selected: place.look === 0 }
    ObjComponent {
        objectName: "component"
        size: 96
        visible: place.look === 0
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
    }
    Icon {
        name: place.look === 2 ? "lock" : "plus"
        size: 56
        visible: place.look !== 0
        grey: place.look === 2
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
    }
    Label {
        key: "VELKOR_COMPONENT.KIND_" + place.kind
        size: Theme.smallSize
        width: parent.width - Theme.gap
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.tight }
    }
}
