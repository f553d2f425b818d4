import kit

Page {
    titleKey: "MISSION.DAPP"
    header: IconButton { objectName: "helpBtn"; icon: "help"; size: 64; color: Theme.sky }

    Caption { key: "MISSION.DAPP_INTRO" }
    List {
        objectName: "scroll"
        Layout.fillHeight: true
        spacing: Theme.tight
        slot: SlotMission {}
        emptyKey: "MISSION.EMPTY"
    }
    Button { objectName: "allClearBtn"; key: "MISSION.CLAIM_ALL"; primary: true; implicitWidth: 320; Layout.bottomMargin: Theme.gap }
}
