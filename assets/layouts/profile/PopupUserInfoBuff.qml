import kit
import "../voyage"

Dialog {
    titleKey: "USERINFO.BUFF_TITLE"

    Body { key: "USERINFO.BUFF_DESC" }
    SlotReturnInfo { objectName: "returnInfo" }
}
