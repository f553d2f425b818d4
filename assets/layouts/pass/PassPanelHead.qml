import kit

// The name, banner and purchase of the pass that a panel shows.
Card {
    row: true
    padding: 10

    Icon { objectName: "bannerImage"; size: 110; radius: 16 }
    VBox {
        spacing: 2

        Heading { objectName: "titleText"; align: Qt.AlignLeft }
        Caption { objectName: "descText"; align: Qt.AlignLeft }
    }
    VBox {
        Layout.fillWidth: false
        implicitWidth: 170

        SmallButton { objectName: "purchaseBtn"; key: "PASS.BUY"; icon: "star"; color: Theme.amber }
        Badge { objectName: "purchaseCompleteObj"; key: "PASS.BOUGHT"; color: Theme.green }
    }
}
