import kit

Dialog {
    titleKey: "RECOMMEND.TITLE"
    frameWidth: 680
    frameHeight: 1120

    Section { key: "RECOMMEND.TIERS" }
    HBox {
        objectName: "tiers"
        spacing: 0

        Repeater { model: 4; SlotRefferalReward { objectName: index } }
    }
    HBox {
        Bar { objectName: "countBar"; Layout.fillWidth: true; color: Theme.amber }
        Label { objectName: "countText"; hug: true; size: Theme.smallSize }
    }
    Section { key: "RECOMMEND.MY_REFERRER" }
    VBox {
        objectName: "searchObj"
        Layout.fillHeight: true

        Caption { key: "RECOMMEND.SEARCH_HINT" }
        HBox {
            Input { objectName: "input"; Layout.fillWidth: true }
            SmallButton { objectName: "searchBtn"; icon: "search"; key: "RECOMMEND.SEARCH"; color: Theme.dusk }
        }
        Group {
            Layout.fillHeight: true
            Layout.fillWidth: true

            List { objectName: "scroll"; anchors.fill: parent; spacing: Theme.tight; slot: SlotRefferal {} }
            Body { objectName: "noResultText"; anchors.centerIn: parent; width: parent.width }
        }
    }
    VBox {
        objectName: "completeObj"
        Layout.fillHeight: true

        SlotRefferal { objectName: "referrerSlot" }
        Caption { key: "RECOMMEND.REGISTERED" }
        Spacer {}
    }
}
