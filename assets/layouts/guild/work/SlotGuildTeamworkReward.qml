import kit

// One milestone of the guild's completed joint operations. Look 1 once reached.
Tappable {
    id: milestone

    property int look: 0

    implicitWidth: 130
    implicitHeight: 150

    VBox {
        anchors.fill: parent
        spacing: 2

        ItemSlot { objectName: "iconImage"; size: 96; claimed: milestone.look === 1; Layout.alignment: Qt.AlignHCenter }
        Label { objectName: "amountText"; size: Theme.smallSize }
        Label { objectName: "completeText"; size: Theme.smallSize; color: milestone.look === 1 ? Theme.good : Theme.gold }
    }
}
