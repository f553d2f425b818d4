import kit
import "../guild"

// One guild's standing; the same row shows the player's guild under the list.
CardButton {
    objectName: "thisBtn"
    row: true
    padding: 10

    // The place: 1 to 3 have a medal.
    Item {
        objectName: "rankingTypeSetting"
        property int look: 0

        implicitWidth: 84
        implicitHeight: 84

        Item {
            id: cover
            objectName: "coverObj"
            anchors.fill: parent

            Icon {
                visible: cover.parent.look > 0
                name: "icon/medal"
                size: 80
                anchors.centerIn: parent
                color: [Theme.gold, Theme.gold, Theme.mist, Theme.leather][cover.parent.look]
            }
        }
        Title { objectName: "rankingText"; anchors.centerIn: parent; hug: true }
    }
    HBox {
        objectName: "rankContentObj"

        GuildEmblem { objectName: "emblemParent"; size: 88 }
        VBox {
            spacing: 0

            Heading { objectName: "guildNameText"; align: Qt.AlignLeft }
            Label { objectName: "levelText"; align: Qt.AlignLeft }
        }
        // 0 fame, 1 the guild boss.
        Looks {
            objectName: "slotTypeSetting"
            Layout.fillWidth: false
            implicitWidth: 210

            Label { objectName: "scoreText" }
            VBox {
                spacing: 0
                Label { objectName: "bossGradeText" }
                Caption { objectName: "bossPurifyText"; size: Theme.smallSize }
            }
        }
    }
    Body { objectName: "emptyObj"; key: "RANKING.GUILD_NO_RECORD"; align: Qt.AlignLeft }
}
