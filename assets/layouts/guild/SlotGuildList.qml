import kit

// A guild that the player may look at and join. Looks: 0 joins at once, 1 takes requests, 2 is full, 3 the player has
// asked already, 4 is closed, 6 the player is in a guild and sees no button.
Card {
    id: slot

    property int look: 0

    row: true
    padding: 10

    Tappable {
        objectName: "btnInfo"
        implicitWidth: 112
        implicitHeight: 112

        GuildEmblem { objectName: "emblemParent"; size: 108; anchors.centerIn: parent }
    }
    VBox {
        spacing: 0

        Heading { objectName: "guildNameText"; align: Qt.AlignLeft; elide: true }
        HBox {
            Label { objectName: "levelText"; align: Qt.AlignLeft; hug: true }
            Icon { name: "icon/medal"; size: 30 }
            Label { objectName: "fameText"; align: Qt.AlignLeft; hug: true }
            Icon { name: "icon/people"; size: 30 }
            Label { objectName: "memnumText"; align: Qt.AlignLeft }
        }
        Caption { objectName: "introText"; align: Qt.AlignLeft; size: Theme.smallSize; elide: true }
    }
    Item {
        implicitWidth: 150
        implicitHeight: 72
        visible: slot.look !== 6

        SmallButton { objectName: "btnJoin"; visible: slot.look === 0; key: "GUILD.JOIN"; color: Theme.green; anchors.fill: parent }
        SmallButton { objectName: "btnApply"; visible: slot.look === 1; key: "GUILD.APPLY"; color: Theme.sky; anchors.fill: parent }
        SmallButton { objectName: "btnUnableApply"; visible: slot.look === 2; key: "GUILD.FULL"; color: Theme.slate; anchors.fill: parent }
        SmallButton { objectName: "btnApplying"; visible: slot.look === 3; key: "GUILD.APPLYING"; color: Theme.dusk; anchors.fill: parent }
        SmallButton { objectName: "btnReject"; visible: slot.look === 4; key: "GUILD.CLOSED"; color: Theme.slate; anchors.fill: parent }
    }
}
