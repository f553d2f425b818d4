import kit

Dialog {
    titleKey: "EVENT.RANKING_TITLE"
    frameWidth: 690
    frameHeight: 1180

    ToggleGroup {
        objectName: "tabs"

        Tab { objectName: "dailyToggle"; key: "EVENT.RANKING_DAILY" }
        Tab { objectName: "allToggle"; key: "EVENT.RANKING_ALL" }
    }
    HBox {
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignRight

        SmallButton { objectName: "infoBtn"; key: "EVENT.RANKING_POINTS"; icon: "info"; color: Theme.dusk }
        SmallButton { objectName: "rewardInfoBtn"; key: "EVENT.RANKING_REWARDS"; icon: "menu/ranking"; color: Theme.amber }
    }
    List { objectName: "scroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotEventRanking {} emptyKey: "EVENT.RANKING_EMPTY" }
    Divider {}
    SlotEventRanking { objectName: "mySlotRanking"; Layout.fillWidth: true }
}
