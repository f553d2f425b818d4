import kit

// A player's stamp: the line of a text line with the stamp's picture in place of the words.
Card {
    id: slot

    property int look: 0

    property string surface: look === 1 ? "paper" : "night"
    padding: 10
    spacing: 2

    HBox {
        Tappable {
            objectName: "userInfoBtn"
            implicitHeight: 40
            Layout.fillWidth: true

            HBox {
                anchors.fill: parent
                Caption { objectName: "tagText"; hug: true; color: Theme.gold; size: Theme.smallSize }
                Label {
                    objectName: "nameText"
                    // The player's own lines.
                    property bool own: false
                    align: Qt.AlignLeft
                    elide: true
                    color: own ? Theme.sky : paper ? Theme.ink : Theme.cream
                }
            }
        }
        Caption { objectName: "timeText"; hug: true; size: Theme.smallSize }
        SmallButton { objectName: "reportBtn"; key: "CHAT.REPORT"; color: Theme.dusk }
        SmallButton { objectName: "muteBtn"; key: "CHAT.BLOCK"; color: Theme.red }
    }
    HBox {
        Icon { objectName: "stampIcon"; size: 128 }
        Spacer {}
    }
}
