import kit
import "../widgets"

Dialog {
    component InfoRow: Tappable {
        property alias key: row.key
        implicitHeight: Theme.tapSize
        pressedScale: 0.98
        Layout.fillWidth: true
        StatRow { id: row; anchors.fill: parent; icon: "help" }
    }
    component Tier: Tab {
        implicitHeight: 112
        Column {
            anchors.centerIn: parent
            Title { objectName: "bonusText"; width: 160 }
            Outlined { objectName: "costText"; key: "RETURN.FREE"; width: 160 }
        }
    }

    titleKey: "HOME.RETURN"
    spacing: Theme.gap

    HBox {
        Icon { name: "menu/return"; size: 88 }
        Body { key: "RETURN.DESC"; align: Qt.AlignLeft }
        IconButton { objectName: "levelInfoBtn"; icon: "help"; bare: true }
    }
    VBox {
        spacing: Theme.tight
        StatRow { objectName: "stageRow"; key: "RETURN.STAGE"; icon: "icon/flag" }
        StatRow { objectName: "magiciteRow"; key: "RETURN.BASE_REWARD"; icon: "menu/log" }
        InfoRow { objectName: "pioneerBuffInfoBtn"; key: "RETURN.INFO_TITLE_1" }
        InfoRow { objectName: "growthBuffObj"; key: "RETURN.GROWTH_BUFF_TITLE" }
        StatRow { objectName: "eventBuffObj"; key: "RETURN.EVENT_BUFF"; icon: "menu/boost" }
    }
    HBox {
        Heading { key: "RETURN.BONUS"; align: Qt.AlignLeft }
        UIObjEnum { objectName: "cashEnum" }
    }
    ToggleGroup {
        objectName: "bonusToggle"
        Tier { objectName: "0" }
        Tier { objectName: "1" }
        Tier { objectName: "2" }
    }
    Section { key: "RETURN.TOTAL" }
    Title { objectName: "getMagiciteText"; size: 56; color: Theme.gold }
    Button { objectName: "returnBtn"; key: "COMMON.RETURN"; primary: true; available: !rest.text; implicitWidth: 320; TutorialTarget { tutorial: 8; step: 2 } }
    Label { id: rest; objectName: "timeText"; visible: text !== "" }
}
