import kit

// A piece of the equipment tab. Look 1: the captain owns it. "objMount" marks it worn by the preset, and "lockIcon" one
// not owned, both at the top right, which neither element mark uses: the frame's is at the top left and the
// picture's own at its foot on the right.
Tappable {
    id: entry

    property int look: 0
    property int size: 120

    implicitWidth: size
    implicitHeight: size

    SlotCaptainEquipBase { size: entry.size; opacity: entry.look ? 1 : 0.45 }
    Icon { objectName: "lockIcon"; name: "lock"; size: 36; visible: !entry.look; anchors { right: parent.right; top: parent.top; margins: 4 } }
    Badge { objectName: "objMount"; key: "CAPTAIN.EQUIP_WORN"; color: Theme.good; visible: false; anchors { right: parent.right; top: parent.top; topMargin: -10 } }
}
