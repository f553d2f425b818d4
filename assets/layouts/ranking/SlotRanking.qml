import kit

// One player's standing; the same row shows the player's own under the list. A tap opens that player's profile.
CardButton {
    id: slot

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
            id: rankLook
            objectName: "coverObj"
            anchors.fill: parent

            Icon {
                visible: rankLook.parent.look > 0
                name: "icon/medal"
                size: 80
                anchors.centerIn: parent
                color: [Theme.gold, Theme.gold, Theme.mist, Theme.leather][rankLook.parent.look]
            }
        }
        Title { objectName: "rankingText"; anchors.centerIn: parent; hug: true }
    }
    HBox {
        objectName: "rankContentObj"

        Well {
            implicitWidth: 88
            implicitHeight: 88

            Figure { objectName: "captainSD"; anchors { fill: parent; margins: 4 } }
            Icon { objectName: "loadingObj"; name: "icon/hourglass"; size: 44; anchors.centerIn: parent }
        }
        VBox {
            spacing: 0

            Heading { objectName: "nameText"; align: Qt.AlignLeft }
            HBox {
                Label { objectName: "levelText"; hug: true }
                Caption { objectName: "tagText"; align: Qt.AlignLeft; size: Theme.smallSize }
            }
            Caption { objectName: "guildText"; align: Qt.AlignLeft; size: Theme.smallSize; visible: text !== "" }
        }
        // What the board counts: 0 arena points, 1 stage, 2 heroes by grade, 3 tower floor, 4 wasteland level.
        Looks {
            objectName: "contentsTypeSetting"
            Layout.fillWidth: false
            implicitWidth: 200

            HBox {
                Icon { objectName: "leagueImage"; size: 56 }
                Label { objectName: "arenaPointText"; hug: true }
            }
            VBox {
                spacing: 0
                Caption { key: "RANKING.STAGE_LABEL"; size: Theme.smallSize }
                Title { objectName: "stageText" }
            }
            // Knights by grade: awakened, then grades 5, 4 and 3.
            GridBox {
                columns: 2
                rowSpacing: 0

                HBox { Icon { name: "grade/awakened"; size: 32 } Label { objectName: "awakenText"; align: Qt.AlignLeft } }
                HBox { GradeStar { grade: 5 } Label { objectName: "grade5Text"; align: Qt.AlignLeft } }
                HBox { GradeStar { grade: 4 } Label { objectName: "grade4Text"; align: Qt.AlignLeft } }
                HBox { GradeStar { grade: 3 } Label { objectName: "grade3Text"; align: Qt.AlignLeft } }
            }
            VBox {
                spacing: 0
                Caption { key: "RANKING.FLOOR_LABEL"; size: Theme.smallSize }
                Title { objectName: "floorText" }
            }
            VBox {
                spacing: 0
                Caption { key: "RANKING.WEEK_LEVEL_LABEL"; size: Theme.smallSize }
                Title { objectName: "weekLevelText" }
            }
        }
    }
    Body { objectName: "emptyObj"; key: "RANKING.NO_RECORD"; align: Qt.AlignLeft }
}
