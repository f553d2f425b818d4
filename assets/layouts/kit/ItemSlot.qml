import kit

// A framed "iconImage" with an "amountText" at its foot. `grade` picks the colour; `portrait` fills the frame.
Tappable {
    id: slot

    property int size: Theme.slotSize
    property int grade: 0
    property color color: Theme.grades[Math.max(0, Math.min(grade, Theme.grades.length - 1))]
    property bool portrait: false
    property bool selected: false
    property bool locked: false
    property bool claimed: false
    // Off for a slot that only decorates, so that taps reach what holds it.
    property bool tappable: true
    property alias icon: icon.name
    property alias sprite: icon.sprite
    property alias grey: icon.grey
    property alias text: amount.text
    readonly property string surface: "night"

    implicitWidth: size
    implicitHeight: size
    acceptedButtons: tappable ? Qt.LeftButton : Qt.NoButton

    Plate {
        anchors.fill: parent
        color: Qt.darker(slot.color, 1.55)
        relief: -50
        radius: slot.size * 0.18
        rim: slot.selected ? Theme.gold : slot.color
        rimWidth: slot.selected ? 6 : 4
        outline: Theme.outline
        outlineWidth: Theme.line
    }
    Icon {
        id: icon
        objectName: "iconImage"
        anchors.centerIn: parent
        size: slot.portrait ? slot.size - 14 : Math.round(slot.size * 0.7)
        radius: slot.portrait ? slot.size * 0.18 - 7 : 0
        fit: slot.portrait ? Picture.Cover : Picture.Contain
    }
    Outlined {
        id: amount
        objectName: "amountText"
        anchors { fill: parent; leftMargin: 4; rightMargin: 9; bottomMargin: 6 }
        align: Qt.AlignRight | Qt.AlignBottom
        size: Theme.smallSize + 2
        color: slot.lacking ? Theme.bad : Theme.cream
        z: 1
    }
    Loader {
        active: slot.locked || slot.claimed
        z: 1
        anchors.fill: parent
        sourceComponent: Veil { icon: slot.locked ? "lock" : "check"; radius: slot.size * 0.18 }
    }
}
