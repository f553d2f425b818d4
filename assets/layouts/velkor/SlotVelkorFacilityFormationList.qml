import kit

// A hero who may be placed in the facility; a tap places it.
Tappable {
    id: slot

    property int look: 0

    implicitHeight: 150
    Layout.fillWidth: true

    FormationHero { anchors.fill: parent; look: slot.look }
}
