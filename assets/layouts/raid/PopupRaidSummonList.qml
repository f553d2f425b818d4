import kit

Dialog {
    titleKey: "RAID.MY_LIST"
    frameHeight: 1150

    HBox {
        Caption { key: "RAID.MY_LIST_DESC"; align: Qt.AlignLeft }
        IconButton { objectName: "infoBtn"; icon: "help"; bare: true; size: 48 }
        IconButton { objectName: "refreshBtn"; icon: "refresh"; size: 52 }
    }
    Group {
        implicitHeight: 260
        Layout.fillWidth: true

        VBox {
            objectName: "uiRaidBattleInfoObj"
            anchors.fill: parent

            RaidBattleCard { objectName: "uiRaidBattleInfo" }
            HBox {
                SmallButton { objectName: "rankingBtn"; key: "RAID.RANKING"; icon: "icon/crown"; color: Theme.dusk }
                SmallButton { objectName: "calculateBtn"; key: "RAID.SETTLE"; icon: "gift"; color: Theme.green }
            }
        }
        Body { objectName: "emptyObj"; key: "RAID.PICK_ONE"; anchors.centerIn: parent; width: parent.width }
    }
    List { objectName: "scroll"; slot: SlotRaidSummonList {} emptyKey: "RAID.NO_SUMMONS"; Layout.fillHeight: true }
    Button { objectName: "calculateAllBtn"; key: "RAID.SETTLE_ALL"; primary: true }
}
