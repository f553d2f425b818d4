import kit

// `look` is the element.
HBox {
    id: card

    property int look: 0

    spacing: Theme.margin

    Item {
        implicitWidth: 168
        implicitHeight: 200

        Icon { name: "rays"; color: Theme.elements[card.look] || Theme.violet; size: 220; anchors.centerIn: parent }
        SlotEmblem { look: card.look; size: 168; enabled: false; anchors.centerIn: parent }
        Badge { objectName: "levelText"; color: Theme.violet; y: 160; anchors.horizontalCenter: parent.horizontalCenter }
        Burst { objectName: "reinforceEff"; autoPlay: false; reach: 130; anchors.centerIn: parent }
    }
    VBox {
        spacing: 4

        Heading { objectName: "nameText"; align: Qt.AlignLeft }
        StatRow { objectName: "mainStat1"; implicitHeight: 48 }
        StatRow { objectName: "mainStat2"; implicitHeight: 48 }
        StatRow { objectName: "subStat"; implicitHeight: 48 }
    }
}
