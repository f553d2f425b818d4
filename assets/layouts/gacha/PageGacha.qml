import kit

Page {
    titleKey: "MAIN.RECRUIT"
    header: Purse {}

    Ribbon { textName: "bannerText" }
    Body { objectName: "eventText"; Layout.minimumHeight: 60 }
    Group {
        Layout.fillHeight: true

        Carousel {
            objectName: "scrollL"
            anchors { fill: parent; leftMargin: -20; rightMargin: -20 }
            showsBeyond: false  // the page's arrows turn the banners
            slot: SlotGachaList {}
        }
        VBox {
            objectName: "remainTimeObj"
            width: parent.width
            spacing: 0

            HBox {
                Layout.fillWidth: false

                Icon { name: "clock"; size: 30 }
                Outlined { key: "COMMON.LIMIT_TIME_NO_COLON"; hug: true }
                Outlined { objectName: "remainTimeText"; hug: true; color: Theme.gold }
            }
            Caption { objectName: "eventTimeText" }
        }
        IconButton { objectName: "leftBtn"; icon: "arrow"; mirror: true; x: Theme.gap; y: 150 }
        IconButton { objectName: "rightBtn"; icon: "arrow"; y: 150; anchors { right: parent.right; margins: Theme.gap } }
    }
    Card {
        id: mileage
        // Look 1 is a full bar.
        property int look: 0

        objectName: "mileage"
        row: true

        Icon { name: "resultreward/icon_resultitem_1001"; size: 64 }
        VBox {
            spacing: 2

            Label { key: "GACHA.MILEAGE_HINT"; size: Theme.smallSize; align: Qt.AlignLeft }
            Bar { objectName: "mileageSlider"; color: mileage.look === 1 ? Theme.amber : Theme.violet }
        }
        SmallButton { objectName: "mileageBtn"; key: "GACHA.EXCHANGE"; color: Theme.green; available: mileage.look === 1; redDot: available }
    }
    HBox {
        CheckBox { objectName: "skipToggle"; key: "GACHA.SKIP_SHOW" }
        Spacer {}
        SmallButton { objectName: "rateBtn"; key: "GACHA.CHANCES"; icon: "info"; color: Theme.dusk }
        SmallButton { objectName: "advBtn"; key: "GACHA.FREE"; icon: "ad"; color: Theme.green }
    }
    PullButtons { Layout.bottomMargin: Theme.gap }
}
