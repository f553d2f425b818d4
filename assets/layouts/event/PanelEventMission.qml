import kit
import "../mission"

// The missions of a seasonal or dungeon event.
VBox {
    objectName: "missionPanel"
    anchors.fill: parent

    EventAchieveTrack { objectName: "achieveTrack" }
    HBox {
        Layout.fillWidth: false
        spacing: 4

        Icon { name: "clock"; size: 30 }
        Label { key: "MISSION.RESET_IN"; hug: true }
        Label { objectName: "dailyRefreshTimeText"; hug: true; color: Theme.gold }
    }
    List {
        objectName: "scroll"
        Layout.fillHeight: true
        spacing: Theme.tight
        slot: SlotMission {}
        emptyKey: "MISSION.EMPTY"
    }
    Button { objectName: "allClearBtn"; key: "MISSION.CLAIM_ALL"; primary: true; implicitWidth: 320 }
}
