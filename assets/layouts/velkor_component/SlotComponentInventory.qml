import kit

// A roll that waits in the inventory; a tap shows it.
Tappable {
    implicitWidth: 130
    implicitHeight: 140

    ObjComponent { objectName: "component"; size: 112; anchors.centerIn: parent }
}
