import kit

Dialog {
    titleKey: "UNITY.TITLE"
    acknowledged: true

    Showcase {
        Burst { anchors.centerIn: parent; reach: 160 }
        Icon { name: "icon/people"; size: 130; anchors.centerIn: parent }
    }
    Body { key: "UNITY.NOTICE" }
    CheckBox { objectName: "toggle"; key: "UNITY.HIDE_NOTICE" }
}
