import kit
import "../widgets"

Page {
    titleKey: "KNIGHT.LIST_TITLE"
    header: [
        SmallButton { objectName: "captainBtn"; key: "KNIGHT.CAPTAIN"; icon: "icon/crown" },
        SmallButton { objectName: "soulConvertBtn"; key: "KNIGHT.SOULS"; icon: "icon/soul" }
    ]

    UIObjFilter { objectName: "uiFilter" }
    List { objectName: "scroll"; columns: 4; slot: SlotHeroCard {} emptyKey: "KNIGHT.LIST_EMPTY" }
}
