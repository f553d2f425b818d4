import kit
import "../widgets"

Page {
    titleKey: "WORLDMAP.ARENA"
    header: HBox {
        Layout.fillWidth: false

        IconButton { objectName: "infoBtn"; icon: "help"; bare: true }
        IconButton { objectName: "seasonRewardInfoBtn"; icon: "trophy"; bare: true }
        IconButton { objectName: "homeBtn"; icon: "home"; bare: true }
    }

    Card {
        row: true

        Icon { objectName: "leagueIcon"; size: 120 }
        VBox {
            spacing: Theme.tight

            Heading { objectName: "leagueNameText"; align: Qt.AlignLeft }
            Label { objectName: "rankingText"; align: Qt.AlignLeft; color: Theme.gold }
            Label { objectName: "scoreText"; align: Qt.AlignLeft }
        }
        GridBox {
            columns: 2
            implicitWidth: 250
            Layout.fillWidth: false

            Caption { key: "ARENA.WINS"; align: Qt.AlignLeft }
            Label { objectName: "winCountText"; align: Qt.AlignRight }
            Caption { key: "ARENA.STREAK"; align: Qt.AlignLeft }
            Label { objectName: "winStreakText"; align: Qt.AlignRight }
            Caption { key: "ARENA.VICTORY_RATE"; align: Qt.AlignLeft }
            Label { objectName: "victoryRateText"; align: Qt.AlignRight }
        }
    }
    HBox {
        Icon { name: "clock"; size: 32 }
        Caption { objectName: "seasonTimeText"; align: Qt.AlignLeft }
        Icon { name: "resultreward/icon_resultitem_600"; size: 40 }
        VBox {
            spacing: 0
            Layout.fillWidth: false
            implicitWidth: 150

            Label { objectName: "ticketText"; align: Qt.AlignLeft }
            Caption { objectName: "ticketTimeText"; align: Qt.AlignLeft; size: Theme.smallSize }
        }
        IconButton { objectName: "buyTicketBtn"; icon: "plus"; size: 56; color: Theme.green }
    }
    HBox {
        SmallButton { objectName: "formationBtn"; key: "ARENA.ATTACK_PARTY"; icon: "icon/swords" }
        SmallButton { objectName: "defenseFormationBtn"; key: "ARENA.DEFENCE_PARTY"; icon: "icon/shield" }
        SmallButton { objectName: "tokenShopBtn"; key: "ARENA.TOKEN_SHOP"; icon: "icon/shop"; color: Theme.dusk }
    }
    ToggleGroup {
        Tab { objectName: "seedToggle"; key: "ARENA.TAB_OPPONENTS"; icon: "icon/swords" }
        Tab { objectName: "recordToggle"; key: "ARENA.TAB_RECORDS"; icon: "icon/scroll" }
        Tab { objectName: "rankingToggle"; key: "ARENA.TAB_RANKING"; icon: "icon/crown" }
    }
    // Each tab's panel is loaded and made when the tab is first opened.
    Group {
        Layout.fillHeight: true

        Group { objectName: "seedPlace"; anchors.fill: parent }
        Group { objectName: "recordPlace"; anchors.fill: parent }
        Group { objectName: "rankingPlace"; anchors.fill: parent }
    }

    // The cover over a skipped duel, made at the first one.
    overlay: Group {
        objectName: "skipPlace"
        anchors.fill: parent
        slot: Item {
            id: skip

            // The battle behind runs fast; the battle says how fast this should turn to look calm.
            property real speed: 1

            objectName: "skipScreen"
            anchors.fill: parent
            visible: false

            Blocker {}
            Rectangle { anchors.fill: parent; color: Theme.abyss; opacity: 0.92 }
            VBox {
                anchors.centerIn: parent
                width: 600

                Icon { id: swords; name: "icon/swords"; size: 220 }
                Title { key: "ARENA.SKIPPING" }
            }
            Clip {
                objectName: "skipAnim"
                loops: Animation.Infinite

                NumberAnimation { target: swords; property: "rotation"; from: -12; to: 12; duration: 700 / Math.max(0.05, skip.speed); easing.type: Easing.InOutSine }
                NumberAnimation { target: swords; property: "rotation"; from: 12; to: -12; duration: 700 / Math.max(0.05, skip.speed); easing.type: Easing.InOutSine }
            }
        }
    }
}
