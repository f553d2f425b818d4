import kit

Well {
    id: slot

    // Empty, a hero, or a secret.
    property int look: 0
    property int size: 72

    implicitWidth: size
    implicitHeight: size

    ItemSlot { objectName: "thumbnailImage"; visible: slot.look === 1; size: slot.size; grade: 2; portrait: true; tappable: false }
    Icon { visible: slot.look === 2; name: "icon/question"; size: slot.size * 0.6; anchors.centerIn: parent }
}
