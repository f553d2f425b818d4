import kit
import "../../reward"
import "../../hero"
import "../../widgets"
import "../../worldmap"

// A tower of boss floors, climbed with the event's tickets while the dungeon event runs.
Page {
    titleKey: "WORLDMAP.EVENTDUNGEON"
    header: UIObjEnum { objectName: "ticketObjEnum" }

    HBox {
        Icon { objectName: "eventIcon"; size: 64 }
        Spacer {}
        IconButton { objectName: "passBtn"; icon: "menu/pass"; key: "EVENTDUNGEON.PASS" }
        IconButton { objectName: "eventBtn"; icon: "menu/events"; key: "EVENTDUNGEON.EVENT" }
    }
    HBox {
        Layout.fillHeight: true

        List {
            objectName: "scroll"
            property real slotHeight: 88 + spacing
            implicitWidth: 250
            Layout.fillWidth: false
            Layout.fillHeight: true
            slot: SlotEventDungeonBattleStage {}
        }
        VBox {
            Layout.fillHeight: true

            Card {
                Showcase {
                    implicitHeight: 300
                    color: Theme.violet

                    Figure { objectName: "bossSD"; anchors { fill: parent; margins: 30 } }
                    Icon { objectName: "loadingObj"; name: "icon/hourglass"; size: 64; anchors.centerIn: parent }
                }
            }
            Card {
                Section { key: "EVENTDUNGEON.REWARDS" }
                HBox {
                    VBox {
                        Caption { key: "EVENTDUNGEON.FLOOR_REWARD" }
                        SlotResultRewardBtn { objectName: "maxRewardSlot" }
                    }
                    VBox {
                        Caption { key: "EVENTDUNGEON.FIRST_REWARD" }
                        SlotResultRewardBtn {
                            objectName: "clearRewardSlot"
                            Icon { objectName: "clearObj"; name: "check"; size: 40; color: Theme.good; anchors { right: parent.right; top: parent.top } }
                        }
                    }
                }
            }
            Card {
                HBox {
                    Section { key: "EVENTDUNGEON.BONUS_HEROES" }
                    SmallButton { objectName: "bonusInfoBtn"; key: "EVENTDUNGEON.BONUS_INFO"; icon: "info"; color: Theme.dusk }
                }
                Shelf {
                    objectName: "heroCircles"
                    ObjHeroCircle { objectName: "circle0"; size: 84 }
                    ObjHeroCircle { objectName: "circle1"; size: 84 }
                    ObjHeroCircle { objectName: "circle2"; size: 84 }
                }
                HBox {
                    Caption { key: "EVENTDUNGEON.TOKEN_BONUS"; align: Qt.AlignLeft }
                    Label { objectName: "bonusText"; hug: true; color: Theme.good }
                }
            }
            Spacer {}
        }
    }
    HBox {
        Caption { key: "EVENTDUNGEON.SWEEP_BONUS"; align: Qt.AlignLeft }
        Label { objectName: "sweepBonusText"; hug: true; color: Theme.good }
        Button { objectName: "sweepBtn"; key: "WORLDMAP.SWEEP" }
    }
    ContentsTools { startKey: "WORLDMAP.CHALLENGE" }
}
