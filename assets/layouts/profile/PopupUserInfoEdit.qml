import kit

Dialog {
    component Entry: CardButton {
        property alias icon: picture.name
        property alias key: label.key

        row: true

        Icon { id: picture; size: 72 }
        Heading { id: label; align: Qt.AlignLeft }
        Icon { name: "arrow"; size: 36 }
    }

    titleKey: "USERINFO.EDIT_TITLE"
    frameWidth: 560

    Entry { objectName: "customBtn"; icon: "icon/palette"; key: "USERINFO.EDIT_LOOK" }
    Entry { objectName: "changeNameBtn"; icon: "icon/scroll"; key: "USERINFO.EDIT_NAME" }
    Entry { objectName: "changeTagBtn"; icon: "icon/medal"; key: "USERINFO.EDIT_TAG" }
}
