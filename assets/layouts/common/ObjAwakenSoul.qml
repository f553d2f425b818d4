import kit

// Look 0 is a soul, look 1 the empty place for one.
VBox {
    id: material
    property int size: 96
    property int look: 0

    spacing: Theme.tight
    Layout.fillWidth: false

    ObjSoul { objectName: "objSoul"; size: material.size; visible: material.look === 0 }
    Well {
        visible: material.look === 1
        implicitWidth: material.size
        implicitHeight: material.size
        radius: material.size / 2
        Layout.alignment: Qt.AlignCenter

        Icon { objectName: "attributeImage"; anchors.centerIn: parent; size: material.size * 0.6; opacity: 0.7 }
        Icon { name: "plus"; size: material.size * 0.34; anchors { right: parent.right; bottom: parent.bottom } }
    }
    Outlined {
        property bool lacking: false

        objectName: "enumValueText"
        hug: true
        color: lacking ? Theme.bad : Theme.cream
    }
}
