import kit

Dialog {
    title: "Summon results"

    VBox {
        objectName: "HeroOne"

        TestHeroViewSlot { objectName: "hero" }
    }
    GridBox {
        objectName: "Hero11"
        columns: 3

        Repeater {
            model: 10
            TestHeroViewSlot { objectName: "hero" + (index + 1) }
        }
        TestHeroViewSlot { objectName: "heroBonus" }
    }
    Shelf {
        Button { objectName: "YesButton"; key: "COMMON.CONFIRM"; primary: true }
    }
}
