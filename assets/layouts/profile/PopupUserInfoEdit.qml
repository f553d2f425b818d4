import kit

Dialog {
    titleKey: "USERINFO.EDIT_TITLE"
    frameWidth: 560

    EditEntry { objectName: "customBtn"; icon: "icon/palette"; key: "USERINFO.EDIT_LOOK" }
    EditEntry { objectName: "changeNameBtn"; icon: "icon/scroll"; key: "USERINFO.EDIT_NAME" }
    EditEntry { objectName: "changeTagBtn"; icon: "icon/medal"; key: "USERINFO.EDIT_TAG" }
}
