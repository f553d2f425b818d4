import kit

Dialog {
    titleKey: "USERINFO.BATTLE_POWER_TITLE"

    Card {
        row: true

        Icon { name: "icon/swords"; size: 56 }
        Title { objectName: "battlePowerText"; align: Qt.AlignLeft }
    }
    HBox {
        Label { objectName: "captainNameText"; align: Qt.AlignLeft }
        Label { objectName: "captainBattlePowerText"; hug: true; color: Theme.gold }
    }
    Divider {}
    HBox {
        VBox {
            objectName: "heroNames"
            spacing: Theme.tight

            Label { objectName: "name1"; align: Qt.AlignLeft }
            Label { objectName: "name2"; align: Qt.AlignLeft }
            Label { objectName: "name3"; align: Qt.AlignLeft }
            Label { objectName: "name4"; align: Qt.AlignLeft }
            Label { objectName: "name5"; align: Qt.AlignLeft }
            Label { objectName: "name6"; align: Qt.AlignLeft }
        }
        VBox {
            objectName: "heroPowers"
            spacing: Theme.tight
            Layout.fillWidth: false

            Label { objectName: "power1"; hug: true; color: Theme.gold }
            Label { objectName: "power2"; hug: true; color: Theme.gold }
            Label { objectName: "power3"; hug: true; color: Theme.gold }
            Label { objectName: "power4"; hug: true; color: Theme.gold }
            Label { objectName: "power5"; hug: true; color: Theme.gold }
            Label { objectName: "power6"; hug: true; color: Theme.gold }
        }
    }
}
