import kit
import "../../chat"
import "../../party"
import "../../worldmap"

// The guild boss: the season, the guild's purifications against the boss, the torch, the members' ranking and the
// way into the fight.
Page {
    titleKey: "GUILDBOSS.TITLE"
    header: HBox {
        Layout.fillWidth: false

        IconButton { objectName: "bossSkillInfoBtn"; icon: "info"; bare: true }
        IconButton { objectName: "rewardInfoBtn"; icon: "gift"; bare: true }
    }

    HBox {
        Label { objectName: "seasonText"; hug: true; color: Theme.gold }
        Icon { name: "clock"; size: 28 }
        Label { objectName: "seasonTimeText"; hug: true; size: Theme.smallSize }
        Spacer {}
        IconButton { objectName: "refreshBtn"; icon: "refresh"; bare: true; size: 56 }
    }
    Card {
        objectName: "seasonEndObj"
        row: true
        padding: 8

        Icon { name: "clock"; size: 36 }
        Label { objectName: "seasonEndText"; align: Qt.AlignLeft }
        Label { objectName: "seasonEndTimeText"; hug: true; color: Theme.gold }
    }
    Card {
        row: true
        padding: 10

        GuildEmblem { size: 72 }
        VBox {
            spacing: 2
            Label { objectName: "guildNameText"; align: Qt.AlignLeft; elide: true }
            Label { objectName: "guildRankingText"; align: Qt.AlignLeft; size: Theme.smallSize; color: Theme.gold }
        }
        SmallButton { objectName: "guildBtn"; key: "GUILDBOSS.GUILD"; color: Theme.dusk }
        SmallButton { objectName: "rankingBtn"; key: "WORLDMAP.RANKING"; icon: "menu/ranking"; color: Theme.dusk }
    }
    Card {
        row: true
        padding: 10

        Tappable {
            objectName: "bossInfoBtn"
            implicitWidth: 170
            implicitHeight: 160

            Icon { objectName: "bossThumb"; size: 160; anchors.centerIn: parent }
            Icon { objectName: "bossType"; size: 44; anchors { left: parent.left; top: parent.top } }
        }
        VBox {
            spacing: 4

            Heading { objectName: "bossNameText"; align: Qt.AlignLeft }
            Label { objectName: "gradeText"; align: Qt.AlignLeft; color: Theme.gold }
            HBox {
                Label { key: "GUILDBOSS.PURIFY"; hug: true; size: Theme.smallSize }
                Label { objectName: "purifyText"; hug: true; color: Theme.magic }
                Label { objectName: "needPurifyText"; hug: true }
                Spacer {}
            }
            HBox {
                objectName: "joinMemberList"
                spacing: 4

                Label { key: "GUILDBOSS.JOINED"; hug: true; size: Theme.smallSize }
                Repeater {
                    model: 5

                    Item {
                        required property int index

                        objectName: "seat" + index
                        implicitWidth: 32
                        implicitHeight: 32

                        Icon { name: "star_off"; size: 30; anchors.centerIn: parent }
                        Icon { objectName: "joinMemberObj"; name: "star"; size: 30; anchors.centerIn: parent }
                    }
                }
                Spacer {}
            }
        }
    }
    Card {
        row: true
        padding: 10

        Looks {
            objectName: "torchType"
            Layout.fillWidth: false

            Icon { name: "sparkle"; size: 56; grey: true }
            Icon { name: "sparkle"; size: 56; color: Theme.amber }
        }
        VBox {
            spacing: 2

            HBox {
                Label { key: "GUILDBOSS.TORCH"; hug: true }
                IconButton { objectName: "torchInfoBtn"; icon: "help"; bare: true; size: 44 }
                Spacer {}
            }
            Label { objectName: "torchTimeText"; align: Qt.AlignLeft; size: Theme.smallSize; color: Theme.amber }
        }
        SmallButton { objectName: "torchBtn"; key: "GUILDBOSS.TORCH_LIGHT"; color: Theme.amber }
        Burst { objectName: "torchOnFx"; reach: 80 }
    }
    Card {
        Layout.fillHeight: true
        padding: 8

        HBox {
            Section { key: "GUILDBOSS.RANKING" }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            List { objectName: "rankingScroll"; anchors.fill: parent; spacing: Theme.tight; slot: SlotGuildBossMemberRanking {} }
            Body { objectName: "rankingEmptyObj"; key: "GUILDBOSS.RANKING_EMPTY"; anchors.centerIn: parent; width: parent.width }
        }
        // The player's own place stays in sight below the board, apart from the rows that scroll.
        Divider {}
        SlotGuildBossMemberRanking { objectName: "myRankingSlot" }
    }
    UIObjChat { objectName: "chatObj"; Layout.fillWidth: true }
    UIPartyInfoMini { objectName: "uiPartyInfo" }
    ContentsTools {
        showsFormation: false
        Tappable {
            objectName: "ticketBtn"
            implicitWidth: 190
            implicitHeight: Theme.tapSize

            HBox {
                anchors.fill: parent
                spacing: 2
                Icon { name: "resultreward/icon_resultitem_1800"; size: 40 }
                VBox {
                    spacing: 0
                    Label { objectName: "ticketText"; align: Qt.AlignLeft }
                    Label { objectName: "ticketTimeText"; align: Qt.AlignLeft; size: Theme.smallSize; color: Theme.gold }
                }
            }
        }
        IconButton { objectName: "formationInfoBtn"; icon: "help"; bare: true; size: 48 }
    }
}
