import kit

Dialog {
    titleKey: "VOYAGE.TITLE"

    Vignette { icon: "menu/log" }
    Body { key: "VOYAGE.DESC" }
    Bar { objectName: "timeText"; color: Theme.amber; implicitHeight: 44 }
    Section { objectName: "levelText" }
    IdleRewardPreview {}
    Shelf {
        Button { objectName: "getNowBtn"; key: "VOYAGE.QUICK_EARNING" }
        Button { objectName: "getBtn"; key: "VOYAGE.CLAIM"; primary: true }
    }
}
