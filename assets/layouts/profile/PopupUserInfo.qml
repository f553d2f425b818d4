import kit
import "../party"

Dialog {
    titleKey: "USERINFO.TITLE"
    frameHeight: 1180

    HBox {
        Group {
            implicitWidth: 230
            implicitHeight: 250

            Icon { name: "rays"; color: Theme.sky; anchors.centerIn: parent; size: 250 }
            Figure { objectName: "captainSD"; anchors.fill: parent }
            Icon { objectName: "loadingObj"; name: "icon/hourglass"; size: 64; anchors.centerIn: parent }
        }
        VBox {
            spacing: Theme.tight

            Heading { objectName: "nameText"; align: Qt.AlignLeft; size: Theme.titleSize }
            Heading { objectName: "levelText"; align: Qt.AlignLeft; color: Theme.gold }
            Label { objectName: "tagText"; align: Qt.AlignLeft }
            Label { objectName: "guildNameText"; align: Qt.AlignLeft; visible: text !== "" }
            Looks {
                // Look 1: a banned player.
                objectName: "bannedSetting"

                Item { implicitHeight: 1 }
                Badge { key: "USERINFO.BANNED"; Layout.alignment: Qt.AlignLeft }
            }
            HBox {
                IconButton {
                    objectName: "editBtn"
                    icon: "edit"
                    key: "USERINFO.EDIT"

                    RedDot { objectName: "editRedDotObj"; visible: false; anchors { right: parent.right; top: parent.top } }
                }
                IconButton { objectName: "adventureBuffBtn"; icon: "icon/up"; key: "USERINFO.BUFF" }
                Spacer {}
            }
            SmallButton { objectName: "addFriendBtn"; key: "USERINFO.ADD_FRIEND"; icon: "icon/people"; Layout.alignment: Qt.AlignLeft }
        }
    }
    ToggleGroup {
        implicitHeight: 64

        Tab { id: achievements; objectName: "fpAchievementToggle"; key: "USERINFO.ACHIEVEMENTS" }
        Tab { id: rankings; objectName: "fpRankingToggle"; key: "USERINFO.RANKINGS" }
    }
    Item {
        // Both tabs take the room of the longer, so that the popup stands still when they are switched.
        Layout.fillWidth: true
        implicitHeight: 4 * heroCount.implicitHeight + 3 * Theme.gap

        GridBox {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            columns: 2
            visible: achievements.isOn

            UserRecord { id: heroCount; objectName: "fpHeroCountText"; key: "USERINFO.HERO_COUNT" }
            UserRecord { objectName: "fpHeroAwakeCountText"; key: "USERINFO.HERO_AWAKE_COUNT" }
            UserRecord { objectName: "fpBestStageText"; key: "USERINFO.BEST_STAGE" }
            UserRecord { objectName: "fpReturnCountText"; key: "USERINFO.RETURN_COUNT" }
            UserRecord { objectName: "fpTagCountText"; key: "USERINFO.TAG_COUNT" }
            UserRecord { objectName: "fpArenaLeagueText"; key: "USERINFO.ARENA_LEAGUE"; Layout.columnSpan: 2 }
        }
        GridBox {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            columns: 2
            visible: rankings.isOn

            UserRecord { objectName: "fpStageCurrentRankingText"; key: "USERINFO.RANK_STAGE" }
            UserRecord { objectName: "fpArenaCurrentRankingText"; key: "USERINFO.RANK_ARENA" }
            UserRecord { objectName: "fpHeroCurrentRankingText"; key: "USERINFO.RANK_HERO" }
            UserRecord { objectName: "fpTowerCurrentRankingText"; key: "USERINFO.RANK_TOWER" }
        }
    }
    ToggleGroup {
        objectName: "partyTabs"
        implicitHeight: 64

        Tab { objectName: "Stage"; key: "USERINFO.TAB_STAGE"; color: Theme.sky }
        Tab { objectName: "Arena"; key: "USERINFO.TAB_ARENA"; color: Theme.sky }
        Tab { objectName: "Wasteland"; key: "USERINFO.TAB_WASTELAND"; color: Theme.sky }
    }
    Card {
        padding: Theme.gap

        HBox {
            Heading { objectName: "stagePartyText"; align: Qt.AlignLeft }
            Icon { name: "icon/swords"; size: 40 }
            Heading { objectName: "stagePartyPowerText"; hug: true; color: Theme.gold }
            IconButton { objectName: "curPartyInfoBtn"; icon: "info"; size: 64 }
        }
        HBox {
            HBox {
                objectName: "stagePartySlotList"
                spacing: Theme.tight

                SlotFormationPos { objectName: "pos0"; size: 80 }
                SlotFormationPos { objectName: "pos1"; size: 80 }
                SlotFormationPos { objectName: "pos2"; size: 80 }
                SlotFormationPos { objectName: "pos3"; size: 80 }
                SlotFormationPos { objectName: "pos4"; size: 80 }
                SlotFormationPos { objectName: "pos5"; size: 80 }
            }
            Spacer {}
        }
        HBox {
            // As tall without a familiar as with one, so that the popup stands still between the parties.
            Layout.minimumHeight: 72

            HBox {
                objectName: "familiarObj"

                ItemSlot { objectName: "iconImg"; size: 72; portrait: true; tappable: false; color: Theme.amber }
            }
            Label { objectName: "nameFamiliarText"; align: Qt.AlignLeft }
        }
    }
}
