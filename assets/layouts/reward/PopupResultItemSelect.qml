import kit
import "../widgets"

Dialog {
    frameHeight: 1000

    Body { objectName: "descText" }
    UIObjFilter { objectName: "uiFilter" }
    List { objectName: "scroll"; columns: 4; emptyKey: "SELECT.EMPTY" }
    CheckBox { objectName: "isNoneHaveToggle"; key: "SELECT.NOT_OWNED_ONLY" }
    Button { objectName: "selectBtn"; key: "SELECT.CHOOSE"; primary: true }
}
