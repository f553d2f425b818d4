import kit

// One facility of the vessel: its room, its level and its price, the heroes who work there and, in the laboratory
// and the training room, the research under way.
Sheet {
    sheetHeight: 840

    HBox {
        IconButton { objectName: "backBtn"; icon: "arrow"; mirror: true }
        Heading { objectName: "nameText"; hug: true }
        Badge { objectName: "levelText"; color: Theme.dusk }
        Spacer {}
        IconButton { objectName: "infoBtn"; icon: "info" }
    }
    Group {
        implicitHeight: 340
        Layout.fillWidth: true

        Figure { objectName: "facilitySD"; anchors.fill: parent; anchors.bottomMargin: 60 }
        Group {
            height: 120
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }

            FacilityHeroObj { objectName: "hero1" }
            FacilityHeroObj { objectName: "hero2" }
        }
    }
    CardButton {
        objectName: "abilityBtn"
        row: true

        Icon { name: "icon/flask"; size: 64 }
        VBox {
            spacing: Theme.tight

            Label { objectName: "abilityText"; align: Qt.AlignLeft }
            Caption { objectName: "abilityNormalObj"; key: "VELKOR.RESEARCH_HINT"; align: Qt.AlignLeft; size: Theme.smallSize }
            VBox {
                objectName: "abilityProgressObj"
                spacing: 2

                Bar { objectName: "abilitySlider"; implicitHeight: 20; color: Theme.sky }
                Label { objectName: "abilityTimeText"; align: Qt.AlignLeft; size: Theme.smallSize }
            }
        }
        Icon { name: "arrow"; size: 36 }
    }
    Spacer {}
    HBox {
        IconButton { objectName: "formationBtn"; icon: "icon/people"; key: "VELKOR.FORMATION" }
        IconButton { objectName: "velkorBtn"; icon: "icon/ship"; key: "VELKOR.VESSELS" }
        IconButton {
            objectName: "familiarBtn"
            icon: "icon/paw"
            key: "VELKOR.FAMILIARS"

            RedDot { objectName: "familiarReddot"; visible: false }
        }
        Spacer {}
        CostButton { objectName: "levelUpBtn"; costName: "levelUpCostText"; key: "VELKOR.LEVEL_UP"; implicitWidth: 280 }
    }
}
