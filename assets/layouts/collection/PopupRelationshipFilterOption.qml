import "../common"

PopupOptionChoice {
    titleKey: "RELATIONSHIP.FILTER_TITLE"
    options: ["All", "CanReceive", "NotMax"]
    keyPrefix: "RELATIONSHIP.FILTER_"
}
