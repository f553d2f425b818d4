import kit

Dialog {
    titleKey: "CAPTAIN.JOB_TITLE"

    Section { key: "CAPTAIN.JOB_ROLE" }
    ToggleGroup {
        objectName: "roleToggles"
        implicitHeight: 64

        JobChoice { objectName: "Tanker"; key: "COMMON.ROLE_0"; icon: "base_point/icon_role_0"; iconSize: 36 }
        JobChoice { objectName: "MeleeDealer"; key: "COMMON.ROLE_1"; icon: "base_point/icon_role_1"; iconSize: 36 }
        JobChoice { objectName: "RangeDealer"; key: "COMMON.ROLE_2"; icon: "base_point/icon_role_2"; iconSize: 36 }
        JobChoice { objectName: "Supporter"; key: "COMMON.ROLE_3"; icon: "base_point/icon_role_3"; iconSize: 36 }
    }
    Card {
        Heading { objectName: "roleText"; align: Qt.AlignLeft }
        Body { objectName: "roleDescText"; align: Qt.AlignLeft }
        HBox {
            ItemSlot {
                size: 88
                portrait: true
                tappable: false
                color: Theme.sky

                Icon { objectName: "skillIconImage"; anchors.centerIn: parent; size: 76 }
            }
            VBox {
                spacing: 0

                Label { objectName: "skillNameText"; align: Qt.AlignLeft }
                Caption { objectName: "skillDescText"; align: Qt.AlignLeft }
            }
        }
    }
    Section { key: "CAPTAIN.JOB_ATTRIBUTE" }
    ToggleGroup {
        objectName: "attributeToggles"
        implicitHeight: 64

        JobChoice { objectName: "Normal"; icon: "base_point/icon_attribute_10"; iconSize: 48 }
        JobChoice { objectName: "Fire"; icon: "base_point/icon_attribute_0"; iconSize: 48 }
        JobChoice { objectName: "Water"; icon: "base_point/icon_attribute_1"; iconSize: 48 }
        JobChoice { objectName: "Earth"; icon: "base_point/icon_attribute_2"; iconSize: 48 }
        JobChoice { objectName: "Wind"; icon: "base_point/icon_attribute_3"; iconSize: 48 }
    }
    Card {
        Heading { objectName: "attributeText"; align: Qt.AlignLeft }
        Body { objectName: "attributeDescText"; align: Qt.AlignLeft }
    }
    Section { key: "CAPTAIN.JOB_FIGURES" }
    Card {
        HBox {
            Label { objectName: "atkText"; align: Qt.AlignLeft }
            Label { objectName: "hpText"; align: Qt.AlignLeft }
        }
        Caption { objectName: "elementBonusText"; align: Qt.AlignLeft }
    }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
