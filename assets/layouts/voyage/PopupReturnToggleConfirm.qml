import kit
import "../widgets"

Dialog {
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
        ReturnInfoRow { objectName: "pioneerBuffInfoBtn"; key: "RETURN.INFO_TITLE_1" }
        ReturnInfoRow { objectName: "growthBuffObj"; key: "RETURN.GROWTH_BUFF_TITLE" }
        StatRow { objectName: "eventBuffObj"; key: "RETURN.EVENT_BUFF"; icon: "menu/boost" }
        Caption { objectName: "combineText"; key: "RETURN.BONUS_COMBINE" }
    }
    HBox {
        Heading { key: "RETURN.BONUS"; align: Qt.AlignLeft }
        UIObjEnum { objectName: "cashEnum" }
    }
    ToggleGroup {
        objectName: "bonusToggle"
        ReturnTier { objectName: "0" }
        ReturnTier { objectName: "1" }
        ReturnTier { objectName: "2" }
    }
    Section { key: "RETURN.TOTAL" }
    Title { objectName: "getMagiciteText"; size: 56; color: Theme.gold }
    Button { objectName: "returnBtn"; key: "COMMON.RETURN"; primary: true; available: !rest.text; implicitWidth: 320; TutorialTarget { tutorial: 8; step: 2 } }
    Label { id: rest; objectName: "timeText"; visible: text !== "" }
}
