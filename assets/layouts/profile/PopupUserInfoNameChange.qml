import kit
import "../widgets"

Dialog {
    titleKey: "USERINFO.NICKNAME_TITLE"

    Icon { name: "icon/scroll"; size: 110 }
    Body { objectName: "descText" }
    Input { objectName: "nicknameInput"; limit: 16 }
    UIObjEnum { objectName: "cashEnum" }
    HBox {
        Button { objectName: "cancelBtn"; key: "COMMON.CANCEL"; color: Theme.dusk; Layout.fillHeight: true }
        CostButton { objectName: "changeBtn"; key: "USERINFO.EDIT_NAME" }
        Button { objectName: "changeTutorialBtn"; key: "COMMON.CONFIRM"; primary: true }
    }
}
