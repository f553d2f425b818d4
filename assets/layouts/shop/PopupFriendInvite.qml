import kit

Dialog {
    Heading { objectName: "textTitle" }
    Icon { name: "heart"; size: 96 }
    Body { objectName: "textFriendCount" }
    Button { objectName: "btnInviteFriend"; primary: true }
}
