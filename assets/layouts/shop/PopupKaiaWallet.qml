import kit

Dialog {
    titleKey: "WALLET.TEST_TITLE"

    Label { objectName: "textStatus" }
    Label { objectName: "textBalance" }
    GridBox {
        columns: 2
        SmallButton { objectName: "connectButton"; key: "WALLET.CONNECT" }
        SmallButton { objectName: "disconnectButton"; key: "WALLET.DISCONNECT" }
        SmallButton { objectName: "mintButton"; key: "WALLET.MINT" }
        SmallButton { objectName: "btnBalance"; key: "WALLET.BALANCE" }
        SmallButton { objectName: "btnSend"; key: "WALLET.SEND" }
        SmallButton { objectName: "btnBuy1"; key: "WALLET.BUY_1" }
        SmallButton { objectName: "btnBuy2"; key: "WALLET.BUY_2" }
    }
}
