import kit

Page {
    titleKey: "GVG.PASS"

    Card {
        HBox {
            Heading { objectName: "levelText"; align: Qt.AlignLeft }
            Icon { name: "clock"; size: 30 }
            Caption { objectName: "remainTimeText"; hug: true }
        }
        Bar { objectName: "slider"; color: Theme.amber; implicitHeight: 26; Layout.fillWidth: true }
        Caption { objectName: "tokenText" }
    }
    HBox {
        Caption { key: "GVG.PASS_FREE"; align: Qt.AlignHCenter }
        Caption { key: "GVG.PASS_GOLD"; align: Qt.AlignHCenter; color: Theme.gold }
    }
    List { objectName: "scroll"; slot: SlotPassGVG {} Layout.fillHeight: true }
    HBox {
        Button { objectName: "purchaseBtn"; key: "GVG.PASS_BUY"; icon: "icon/crown"; color: Theme.amber }
        Button { objectName: "allClearBtn"; key: "GVG.PASS_CLAIM_ALL"; icon: "gift"; primary: true }
    }
}
