import kit
import "../common"

// Look 0 is a new hero, look 1 one that turns into souls.
Tappable {
    id: card
    property int size: 152
    property int look: 0
    property int baseGrade: 1
    property alias element: portrait.element
    // Milliseconds until it is dealt.
    property int delay: 0
    readonly property color tint: Theme.grades[baseGrade + 1]

    implicitWidth: size
    implicitHeight: size + 66

    Clip {
        PropertyAction { target: face; property: "opacity"; value: 0 }
        PauseAnimation { duration: card.delay }
        PropertyAction { target: face; property: "opacity"; value: 1 }
        ScriptAction { script: if (card.baseGrade > 1) sparks.restart() }
        NumberAnimation { target: face; property: "scale"; from: 0.3; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
    }
    Item {
        id: face
        anchors.fill: parent

        Plate { anchors { fill: parent; margins: -7 } radius: Theme.radius + 7; color: Qt.alpha(card.tint, 0.5); visible: card.baseGrade > 1 }
        Face { color: Qt.darker(card.tint, 1.5); rim: card.tint; rimWidth: 4; gloss: false; lip: 0 }
        HeroPortrait {
            id: portrait
            x: 10
            y: 10
            size: card.size - 20
        }
        Converted {
            anchors.fill: portrait
            radius: portrait.radius
            visible: card.look === 1

            SlotResultReward { objectName: "soulSlot"; anchors.centerIn: parent; size: portrait.size - 20 }
        }
        ObjHeroGradeGrid { objectName: "gradeObj"; size: 30; anchors { top: portrait.bottom; topMargin: 2; horizontalCenter: parent.horizontalCenter } }
        Outlined { objectName: "nameText"; size: Theme.bodySize - 2; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 } }
        Badge { key: "COMMON.NEW"; visible: card.look === 0; x: -6; y: -10 }
        Burst { id: sparks; autoPlay: false; anchors.centerIn: parent; reach: card.size * 0.8 }
    }
}
