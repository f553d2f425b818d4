import kit

Dialog {
    titleKey: "UNITY.TITLE"
    acknowledged: true

    Showcase {
        Icon { name: "icon/people"; size: 130; anchors.centerIn: parent }
        Burst { anchors.centerIn: parent; reach: 160 }
    }
    Body { key: "UNITY.NOTICE" }
    CheckBox { objectName: "toggle"; key: "UNITY.HIDE_NOTICE" }
}
