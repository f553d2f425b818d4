import "../common"

PopupOptionChoice {
    titleKey: "SOULLINK.SORT_TITLE"
    options: ["Normal", "Attribute", "Role"]
    keyPrefix: "SOULLINK.SORT_"
    firstNumber: 1
}
