import kit

Dialog {
    titleKey: "VOYAGE.QUICK_EARNING"
    frameWidth: 600

    Vignette { icon: "resultreward/icon_resultitem_1500" }
    Body { key: "VOYAGE.QUICK_DESC" }
    IdleRewardPreview {}
    Shelf {
        CostButton { objectName: "advGetBtn"; key: "COMMON.WATCH_AD"; icon: "ad"; costName: "advCountText"; primary: false; available: !rest.text }
        CostButton { objectName: "getBtn"; key: "VOYAGE.USE_ITEM"; costName: "itemCountText" }
    }
    Label { id: rest; objectName: "advTickText"; visible: text !== "" }
}
