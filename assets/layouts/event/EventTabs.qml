import kit

// The four tabs of an event popup, named as its panels.
ToggleGroup {
    objectName: "tabs"

    Tab { objectName: "Mission"; key: "EVENT.TAB_MISSION" }
    Tab { objectName: "MiniGame"; key: "EVENT.TAB_MINIGAME" }
    Tab { objectName: "ShopPackage"; key: "EVENT.TAB_PACKAGE" }
    Tab { objectName: "ShopToken"; key: "EVENT.TAB_SHOP" }
}
