import kit
import "../chat"
import "../frame"

Item {
    id: hud

    // A normal stage, a story boss waiting, an elite stage, a story boss fight, the arena.
    property int look: 0
    readonly property int sheetTop: height - Theme.menuHeight - Theme.sheetHeight

    anchors.fill: parent

    StageResourceToast { objectName: "resourceToast" }

    Item {
        anchors.fill: parent
        visible: hud.look < 3

        Plate {
            objectName: "monsterInfo"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 68
            width: 356
            height: 88
            color: Qt.alpha(hud.look === 0 ? Theme.abyss : Qt.darker(Theme.red, 2.4), 0.8)
            radius: Theme.radius
            outline: hud.look === 0 ? Theme.dusk : Theme.red
            outlineWidth: 2

            VBox {
                anchors { fill: parent; margins: 12; topMargin: 4; bottomMargin: 8 }
                spacing: 1

                HBox {
                    spacing: Theme.tight
                    Icon { name: hud.look === 0 ? "icon/flag" : "menu/boss"; size: 30 }
                    Outlined { objectName: "stageIdxText"; hug: true; size: Theme.headingSize; color: Theme.gold }
                    Label { objectName: "stageNameText"; size: Theme.smallSize; align: Qt.AlignRight; elide: true }
                }
                HpBar { objectName: "hpSlider"; implicitHeight: 22; Layout.fillWidth: true }
                Bar { objectName: "timeSlider"; implicitHeight: 12; color: Theme.cream }
            }
        }

        IconButton { objectName: "eventsBtn"; x: 16; y: 74; icon: "menu/events"; key: "HUD.EVENTS"; redDot: events.hasNews; onTapped: events.open = !events.open }
        IconButton { objectName: "playerBuffBtn"; x: 102; y: 74; icon: "menu/buffs"; key: "HUD.BUFFS" }
        IconButton { objectName: "moreBtn"; x: 554; y: 74; icon: "menu/mail"; key: "HUD.MORE"; redDot: more.hasNews; onTapped: more.open = !more.open }
        IconButton { objectName: "menuBtn"; x: 640; y: 74; icon: "menu"; key: "HUD.MENU" }
        IconButton { objectName: "optionBtn"; x: 640; y: 166; icon: "menu/options"; key: "HUD.OPTIONS" }
        IconButton { objectName: "raidFinishedBtn"; x: 640; y: 258; icon: "menu/raid"; key: "HUD.RAID"; redDot: true }

        UIObjChat { objectName: "chatObj"; x: 104; y: 172; width: 440 }
        UIStageMainMission { objectName: "missionBtn"; x: 10; y: hud.sheetTop - height - 6 }
        Row {
            anchors { right: parent.right; rightMargin: 16 }
            y: hud.sheetTop - 94
            spacing: 22

            IconButton { objectName: "partyBtn"; size: 76; icon: "menu/party"; key: "HUD.PARTY" }
            IconButton { objectName: "bossBtn"; size: 76; icon: "menu/boss"; key: "HUD.BOSS" }
            IconButton {
                objectName: "worldmapBtn"
                size: 76
                icon: "menu/map"
                key: "HUD.WORLD"
            }
        }

        Tappable {
            objectName: "foldBtn"
            anchors.fill: parent
            visible: events.open || more.open
            onTapped: events.open = more.open = false
        }
        Item {
            objectName: "eventEntries"

            Drawer {
                id: events
                objectName: "eventsDrawer"
                x: 96
                y: 162

                IconButton { objectName: "passContentsBtn"; icon: "menu/pass"; key: "HUD.PASS" }
                IconButton { objectName: "fortuneWheelBtn"; icon: "menu/wheel"; key: "HUD.WHEEL" }
                IconButton { objectName: "periodMissionBtn1"; icon: "menu/attendance"; key: "HUD.PERIOD_MISSION_1" }
                IconButton { objectName: "periodMissionBtn2"; icon: "menu/attendance"; key: "HUD.PERIOD_MISSION_2" }
                IconButton { objectName: "seasonalEventBtn"; key: "HUD.SEASON" }
                IconButton { objectName: "dungeonEventBtn"; key: "HUD.DUNGEON" }
                IconButton { objectName: "shortEventBtn"; icon: "menu/short_event"; key: "HUD.SPRINT" }
                IconButton { objectName: "eventGrowthDiaryBtn"; icon: "menu/diary"; key: "HUD.DIARY" }
                IconButton { objectName: "eventBoostBtn"; icon: "menu/boost"; key: "HUD.BOOST" }
                IconButton { objectName: "hotTimeEventButton"; icon: "menu/hot_time" }
                IconButton { objectName: "bingoButton"; icon: "menu/bingo"; key: "HUD.BINGO" }
                IconButton { objectName: "dappBtn"; icon: "menu/quests"; key: "HUD.QUESTS" }
                IconButton { objectName: "holidayEventShopBtn"; icon: "menu/holiday_shop"; key: "HUD.HOLIDAY" }
                IconButton { objectName: "holidayEventPackageBtn"; icon: "menu/holiday_package"; key: "HUD.BUNDLE" }
                IconButton { objectName: "firstPurchaseBtn"; icon: "menu/first_purchase"; key: "HUD.BONUS" }
                IconButton { objectName: "chainPackageBtn"; icon: "menu/chain"; key: "HUD.OFFER" }
                IconButton { objectName: "btnVantory"; icon: "menu/web_shop"; key: "HUD.WEB_SHOP" }
            }
            // On the world map's button, since the floor battle is reached from there.
            Icon { objectName: "GVGReddot"; name: "red_dot"; size: 28; x: hud.width - 40; y: hud.sheetTop - 98 }
        }
        Drawer {
            id: more
            objectName: "moreDrawer"
            x: 624 - width
            y: 162

            IconButton { objectName: "mailBtn"; icon: "menu/mail"; key: "HUD.MAIL" }
            IconButton { objectName: "friendBtn"; icon: "menu/party"; key: "HUD.FRIENDS" }
            IconButton { objectName: "rankingBtn"; icon: "menu/ranking"; key: "HUD.RANKING" }
            IconButton { objectName: "inventoryBtn"; icon: "menu/bag"; key: "HUD.BAG" }
        }
    }

    ToastMessage { objectName: "stageSkipToast"; x: 130; y: 170; width: 460 }
}
