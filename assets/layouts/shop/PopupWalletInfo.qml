import kit

Dialog {
    Heading { objectName: "textTitle" }
    Card {
        Label { objectName: "textSubAddress"; align: Qt.AlignLeft; size: Theme.smallSize }
        HBox {
            Label { objectName: "textAddress"; align: Qt.AlignLeft }
            IconButton { objectName: "btnCopy"; icon: "copy"; size: 64 }
        }
        HBox {
            Label { text: "KAIA"; hug: true }
            Label { objectName: "textKaia"; color: Theme.gold }
            Label { text: "USDT"; hug: true }
            Label { objectName: "textUsdt"; color: Theme.gold }
        }
    }
    HBox {
        SmallButton { objectName: "btnConnect" }
        SmallButton { objectName: "btnDisConnect" }
        SmallButton { objectName: "btnPortal" }
        SmallButton { objectName: "btnOk" }
    }
    Caption { objectName: "textTapClose" }
}
