import kit

Dialog {
    titleKey: "RAID.SEARCH_AD"

    Body { key: "RAID.SEARCH_AD_DESC" }
    HBox {
        Layout.fillWidth: false

        Title { objectName: "currentStackText" }
        Icon { objectName: "arrowObj"; name: "arrow"; size: 44 }
        Title { objectName: "nextStackText"; color: Theme.gold }
        Badge { objectName: "maxObj"; key: "RAID.MAX"; color: Theme.amber }
    }
    Caption { objectName: "advSearchCountText" }
    Button { objectName: "searchBtn"; key: "RAID.SEARCH_AD"; icon: "ad"; color: Theme.green }
}
