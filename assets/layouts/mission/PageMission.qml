import kit

Page {
    titleKey: "MISSION.TITLE"

    ToggleGroup {
        objectName: "tabs"

        Tab { objectName: "Daily"; key: "MISSION.DAILY" }
        Tab { objectName: "Weekly"; key: "MISSION.WEEKLY" }
        Tab { objectName: "Repeat"; key: "MISSION.REPEAT" }
        Tab { objectName: "Achievement"; key: "MISSION.ACHIEVEMENT" }
    }
    HBox {
        Heading { objectName: "tabTitleText"; align: Qt.AlignLeft }
        HBox {
            objectName: "timeObj"
            Layout.fillWidth: false
            spacing: 4

            Icon { name: "clock"; size: 30 }
            Label { key: "MISSION.RESET_IN"; hug: true }
            Label { objectName: "timeText"; hug: true; color: Theme.gold }
        }
    }
    List {
        objectName: "scroll"
        Layout.fillHeight: true
        spacing: Theme.tight
        slot: SlotMission {}
        emptyKey: "MISSION.EMPTY"
    }
    Button { objectName: "allClearBtn"; key: "MISSION.CLAIM_ALL"; primary: true; implicitWidth: 320; Layout.bottomMargin: Theme.gap }
}
