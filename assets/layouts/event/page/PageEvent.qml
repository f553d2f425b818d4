import kit

// The page of an event with a panel of its own: the seven-day mission, headed as the button that opens it is named.
Page {

    VBox {
        objectName: "panelPeriodMission"
        Layout.fillHeight: true

        Card {
            HBox {
                Heading { objectName: "titleText"; align: Qt.AlignLeft }
                Icon { name: "clock"; size: 30 }
                Label { objectName: "remainTimeText"; hug: true; color: Theme.gold }
                Badge { objectName: "endObj"; key: "PERIOD_MISSION.ENDED"; color: Theme.red }
            }
            HBox {
                Icon { name: "star"; size: 36 }
                Heading { objectName: "totalScoreText"; hug: true; color: Theme.gold }
                Bar { objectName: "scoreSlider"; color: Theme.gold; Layout.fillWidth: true }
            }
            Shelf {
                objectName: "scoreSlots"
                SlotPeriodMissionScore { objectName: "1" }
                SlotPeriodMissionScore { objectName: "2" }
                SlotPeriodMissionScore { objectName: "3" }
                SlotPeriodMissionScore { objectName: "4" }
                SlotPeriodMissionScore { objectName: "5" }
            }
        }
        ToggleGroup {
            objectName: "daySlots"
            SlotPeriodMissionDay { objectName: "1" }
            SlotPeriodMissionDay { objectName: "2" }
            SlotPeriodMissionDay { objectName: "3" }
            SlotPeriodMissionDay { objectName: "4" }
            SlotPeriodMissionDay { objectName: "5" }
            SlotPeriodMissionDay { objectName: "6" }
            SlotPeriodMissionDay { objectName: "7" }
        }
        // While a day still to come is chosen: when it opens.
        HBox {
            objectName: "dayLockObj"
            Layout.fillWidth: false
            visible: false

            Icon { name: "lock"; size: 30 }
            Label { objectName: "dayLockText"; hug: true; color: Theme.gold }
        }
        List {
            objectName: "detailScroll"
            Layout.fillHeight: true
            slot: SlotPeriodMissionDetail {}
        }
        Button { objectName: "clearAllBtn"; key: "PERIOD_MISSION.CLAIM_ALL"; primary: true; Layout.alignment: Qt.AlignHCenter }
    }
}
