import kit
import "../widgets"

// One island of the choice: its picture, name, material and bonus day. Look 0 of "onOff" is locked.
CardButton {
    id: island

    property int look: 1

    implicitHeight: 240
    Layout.fillHeight: false

    Looks {
        objectName: "imageType"
        Layout.fillWidth: false

        Icon { name: "base_point/Icon_WorldCont_Element3"; size: 110; color: Theme.elements[0]; grey: island.look === 0 }
        Icon { name: "base_point/Icon_WorldCont_Element3"; size: 110; color: Theme.elements[1]; grey: island.look === 0 }
        Icon { name: "base_point/Icon_WorldCont_Element3"; size: 110; color: Theme.elements[2]; grey: island.look === 0 }
        Icon { name: "base_point/Icon_WorldCont_Element3"; size: 110; color: Theme.elements[3]; grey: island.look === 0 }
    }
    Outlined { objectName: "name"; size: Theme.bodySize }
    UIObjEnum { objectName: "material" }

    overlay: [
        Loader { active: island.look === 0; anchors.fill: parent; sourceComponent: Veil { key: "CONTENTS.GUIDE_LOCKED" } },
        Badge { objectName: "bonusObj"; key: "WORLDMAP.BONUS_DAY"; color: Theme.green; x: 6; y: 6 }
    ]
}
