import kit
import "../common"

// 92 by 150, so that seven fit side by side.
Item {
    id: slot

    property int element: 0

    implicitWidth: 92
    implicitHeight: 150

    Plate {
        id: portrait
        // Alive, or fallen.
        property int look: 0
        objectName: "portrait"
        width: slot.width
        height: width
        radius: 16
        color: Qt.darker(rim, 1.55)
        relief: -50
        rim: Theme.elements[slot.element] ?? Theme.slate
        rimWidth: 4
        outline: Theme.outline
        outlineWidth: Theme.line

        Icon { objectName: "unitImg"; anchors.centerIn: parent; size: parent.width - 14; radius: 10; fit: Picture.Cover }
        Figure { objectName: "captainGraphic"; anchors { fill: parent; margins: 7 } fit: false; clip: true }
        Plate { id: flash; anchors.fill: parent; radius: 16; color: Theme.red; opacity: 0 }
        Clip {
            objectName: "hitTween"
            autoPlay: false
            onVisibleChanged: flash.opacity = 0
            NumberAnimation { target: flash; property: "opacity"; from: 0.55; to: 0; duration: Theme.slow }
        }
        // Made only for a unit that has fallen: a hidden veil in each of the fourteen was a fair share of making them.
        Loader { active: portrait.look === 1; anchors.fill: parent; sourceComponent: Veil { icon: "icon/skull"; radius: 16 } }
        Icon { objectName: "attributeIcon"; size: 32; x: -4; y: -6 }
    }
    HpBar { objectName: "hpSlider"; y: portrait.height + 2; width: slot.width; height: 18; color: Theme.green }
    Item {
        id: sections
        // Level, grade, damage a second, buffs, and damage a second to a boss.
        property int look: 0
        objectName: "sections"
        anchors { fill: parent; topMargin: portrait.height + 22 }

        Outlined { objectName: "levelText"; visible: sections.look === 0; anchors.fill: parent; size: Theme.smallSize }
        Item {
            visible: sections.look === 1
            anchors.fill: parent
            ObjHeroGradeGrid { objectName: "heroGradeObj"; anchors.centerIn: parent; size: 20 }
        }
        Outlined { objectName: "dpsText"; visible: sections.look === 2 || sections.look === 4; anchors.fill: parent; size: Theme.smallSize; color: Theme.gold }
        BuffRow { objectName: "buffRow"; visible: sections.look === 3; anchors.centerIn: parent; size: 22 }
    }
}
