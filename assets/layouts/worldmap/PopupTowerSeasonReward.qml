import kit

Dialog {
    titleKey: "TOWER.SEASON_REWARD"

    Body { key: "TOWER.SEASON_REWARD_DESC" }
    HBox {
        Spacer {}
        VBox {
            Layout.fillWidth: false
            Caption { key: "TOWER.BEFORE_FLOOR" }
            Heading { objectName: "beforeText" }
        }
        Icon { name: "arrow"; size: 48 }
        VBox {
            Layout.fillWidth: false
            Caption { key: "TOWER.CURRENT_FLOOR" }
            Heading { objectName: "currentText"; color: Theme.gold }
        }
        Spacer {}
    }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
