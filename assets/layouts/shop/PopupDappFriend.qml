import kit

Dialog {
    titleKey: "WALLET.FRIENDS_TITLE"

    Icon { name: "heart"; size: 96 }
    HBox {
        Layout.fillWidth: false
        Label { key: "WALLET.FRIENDS_INVITED"; hug: true }
        Heading { objectName: "textFriendMember"; hug: true }
    }
    Button { objectName: "btnInviteFriend"; key: "WALLET.INVITE"; primary: true }
}
