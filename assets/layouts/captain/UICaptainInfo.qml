import kit

Dialog {
    titleKey: "CAPTAIN.TITLE"

    HBox {
        Figure { objectName: "captainSD"; implicitWidth: 200; implicitHeight: 240 }
        VBox {
            Title { objectName: "nameText"; align: Qt.AlignLeft }
            Label { objectName: "jobText"; align: Qt.AlignLeft }
            Label { objectName: "levelText"; align: Qt.AlignLeft }
            Row {
                objectName: "gradeArr"

                Star { objectName: "star1" }
                Star { objectName: "star2" }
                Star { objectName: "star3" }
                Star { objectName: "star4" }
                Star { objectName: "star5" }
            }
            HBox {
                Icon { objectName: "attributeImage"; size: 40 }
                Icon { objectName: "roleImage"; size: 40 }
                Spacer {}
            }
        }
        Figure { objectName: "captainSD2"; implicitWidth: 120; implicitHeight: 160 }
    }
    ToggleGroup {
        implicitHeight: 64

        Tab { objectName: "levelUpToggle"; key: "KNIGHT.TAB_LEVELUP" }
        Tab { objectName: "equipToggle"; key: "KNIGHT.TAB_EQUIP" }
        Tab { objectName: "promoteToggle"; key: "KNIGHT.TAB_PROMOTE" }
        Tab { objectName: "awakenToggle"; key: "KNIGHT.TAB_AWAKEN" }
    }
    HBox {
        objectName: "levelUpPanel"
        visible: false

        Button { objectName: "levelUpBtn"; key: "KNIGHT.TAB_LEVELUP" }
        SmallButton { objectName: "resetBtn"; key: "KNIGHT.LEVELUP.RESET" }
    }
}
