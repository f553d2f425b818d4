import kit

Dialog {
    titleKey: "RAID.ASSIST"
    frameHeight: 1200

    HBox {
        Label { objectName: "enterCountText"; hug: true }
        Caption { objectName: "enterTimeText"; align: Qt.AlignLeft }
        IconButton { objectName: "infoBtn"; icon: "help"; bare: true; size: 48 }
        IconButton { objectName: "refreshBtn"; icon: "refresh"; size: 52 }
    }
    Group {
        implicitHeight: 320
        Layout.fillWidth: true

        // The chosen raid and the ways to fight it, made at the first choice: the popup opens with none chosen.
        Group {
            objectName: "choicePlace"
            anchors.fill: parent
            slot: VBox {
                objectName: "uiRaidBattleInfoObj"
                anchors.fill: parent

                RaidBattleCard { objectName: "uiRaidBattleInfo" }
                HBox {
                    Caption { objectName: "remainBattleCountText"; align: Qt.AlignLeft }
                    SmallButton { objectName: "rankingBtn"; key: "RAID.RANKING"; icon: "icon/crown"; color: Theme.dusk }
                }
                HBox {
                    Button { objectName: "sweepBtn"; key: "RAID.SWEEP"; icon: "to_end"; color: Theme.green }
                    Button { objectName: "battleBtn"; key: "RAID.FIGHT"; icon: "icon/swords"; primary: true }
                }
            }
        }
        Body { objectName: "emptyObj"; key: "RAID.PICK_ONE"; anchors.centerIn: parent; width: parent.width }
    }
    HBox {
        Caption { objectName: "sweepText"; align: Qt.AlignLeft }
        SmallButton { objectName: "sortBtn"; icon: "sort"; color: Theme.dusk }
        CheckBox { objectName: "sortToggle"; key: "RAID.ASCENDING" }
    }
    List { objectName: "scroll"; slot: SlotRaidAssist {} emptyKey: "RAID.NO_ASSIST"; Layout.fillHeight: true }
}
