import kit

Well {
    id: slot

    // Empty, a hero, or a secret.
    property int look: 0
    property int size: 72

    implicitWidth: size
    implicitHeight: size

    // The frame and the portrait of an item slot, without the count, the marks and the tap that a place never has.
    Plate {
        id: frame
        visible: slot.look === 1
        width: slot.size
        height: slot.size
        color: Qt.darker(Theme.grades[2], 1.55)
        relief: -50
        radius: slot.size * 0.18
        rim: Theme.grades[2]
        rimWidth: 4
        outline: Theme.outline
        outlineWidth: Theme.line
    }
    Icon { objectName: "thumbnailImage"; visible: slot.look === 1; anchors.centerIn: frame; size: slot.size - 14; radius: slot.size * 0.18 - 7; fit: Picture.Cover }
    Icon { visible: slot.look === 2; name: "icon/question"; size: slot.size * 0.6; anchors.centerIn: parent }
}
