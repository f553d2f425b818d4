import kit
import "../common"

// Look 0 holds a hero, look 1 is empty and look 2 is locked.
Tappable {
    id: slot
    property int look: 1
    property bool banned: false
    implicitWidth: 208
    implicitHeight: 268

    CardFace { anchors.fill: parent; opacity: slot.look === 0 ? 1 : 0.6 }
    Item {
        anchors.fill: parent
        visible: slot.look === 0

        Icon { name: "cloud"; x: 24; y: 140; width: 160; height: 70 }
        Figure { x: 19; y: 16; width: 170; height: 172; PopIn { objectName: "entrance"; autoPlay: false } }
        Icon { objectName: "attributeImage"; x: 10; y: 10; size: 42 }
        Icon { objectName: "roleImage"; x: 10; y: 54; size: 42 }
        ObjHeroGradeGrid { objectName: "gradeGrid"; y: 196; anchors.horizontalCenter: parent.horizontalCenter }
        Outlined { objectName: "levelText"; y: 224; width: parent.width }
    }
    VBox {
        anchors.centerIn: parent
        width: parent.width - Theme.margin
        visible: slot.look !== 0

        Icon { name: slot.look === 1 ? "plus" : "lock"; size: 64 }
        Caption { key: "FORMATION.EMPTY_SLOT"; visible: slot.look === 1 }
        Caption { objectName: "lockText"; visible: slot.look === 2 }
    }
    SlotFormationPos { objectName: "battleMember"; size: 64; anchors.right: parent.right; visible: false }
    // Made only for a banned hero, as a formation's positions make theirs.
    Loader { active: slot.banned; anchors.fill: parent; sourceComponent: Veil { icon: "party/ban" } }
}
