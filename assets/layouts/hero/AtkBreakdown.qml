import kit

Dialog {
    id: popup

    default property alias more: scroll.items
    property int factorCount
    property alias partyTypes: enhance.names

    items: [
        HBox {
            StatRow { objectName: "sum"; key: "HERO.ATK_TOTAL"; icon: "base_point/icon_status_1"; implicitHeight: 64 }
            IconButton { objectName: "infoBtn"; icon: "help" }
        },
        Scroll {
            id: scroll

            StatLines { objectName: "factors"; columns: 1; names: Array.from({length: popup.factorCount}, (_, i) => "factor" + i) }
            Section { key: "UNITY.TITLE" }
            StatLines { id: enhance; objectName: "partyEnhance"; columns: 1 }
        }
    ]
}
