import kit
import "../common"

// Takes any size from about 140 by 200. `look` is the element.
Tappable {
    id: card

    property int look: 0
    // Whether the card is veiled, as those of heroes not yet met are.
    property bool dimmed: false
    readonly property color tint: Theme.elements[look] ?? (look === 4 ? Theme.violet : Theme.slate)
    readonly property string surface: "night"

    implicitWidth: 160
    implicitHeight: 228
    pressedScale: 0.97

    Plate {
        anchors.fill: parent
        color: Qt.darker(card.tint, 1.35)
        relief: 45
        radius: Theme.radius
        rim: card.tint
        rimWidth: 4
        outline: Theme.outline
        outlineWidth: Theme.line
    }
    Item {
        anchors { fill: parent; margins: 7; bottomMargin: foot.height + 7 }

        Icon { name: "rays"; anchors.centerIn: parent; size: Math.min(parent.width, parent.height); opacity: 0.4 }
        Icon { objectName: "heroImage"; anchors.fill: parent; fit: Picture.Cover; radius: 10 }
        Figure { objectName: "captainSD"; anchors { fill: parent; margins: 10 } visible: false }
    }
    Plate {
        id: foot

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 7 }
        height: 66
        radius: 11
        color: Theme.abyss

        Label { objectName: "heroNameText"; x: 4; y: 12; width: parent.width - 8; height: 28; elide: true }
        Label { objectName: "levelText"; x: 4; y: 39; width: parent.width - 8; height: 24; size: Theme.smallSize; color: Theme.gold }
        ObjHeroGradeGrid { objectName: "heroGradeObj"; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } size: 28 }
    }
    Column {
        x: 4
        y: 4
        spacing: -2

        Icon { name: card.look === 4 ? "icon/crown" : "base_point/icon_attribute_" + card.look; size: 38 }
        Icon { objectName: "roleImage"; size: 38 }
    }
    Icon { objectName: "objFavorite"; name: "heart"; size: 36; anchors { top: parent.top; right: parent.right; margins: 12 } visible: false }
    // Made only for a card that is veiled, which few are: a veil in every card was a tenth of a page of cards' making.
    Loader { active: card.dimmed; anchors.fill: parent; sourceComponent: Veil { icon: "" } }
    RedDot { objectName: "objReddot"; anchors.margins: 0; visible: false }
}
