import kit
import "../reward"
import "../widgets"

Dialog {
    titleKey: "KNIGHT.SOUL_LIST_TITLE"
    frameHeight: 960

    UIObjFilter { objectName: "filter" }
    List { objectName: "scroll"; columns: 4; slot: SoulListSlot {} emptyKey: "KNIGHT.SOUL_LIST_EMPTY" }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
