import kit

Dialog {
    titleKey: "CAPTAIN.TRAIT_TITLE"
    spacing: Theme.tight

    HBox {
        Icon { name: "star"; size: 40 }
        Heading { objectName: "pureStarText"; hug: true }
        Spacer {}
        IconButton { objectName: "infoBtn"; icon: "help"; size: 64 }
        SmallButton { objectName: "resetBtn"; key: "CAPTAIN.TRAIT_RESET"; icon: "refresh" }
    }
    Caption { objectName: "noStarsHint"; key: "CAPTAIN.TRAIT_NO_STARS"; align: Qt.AlignLeft }
    VBox {
        objectName: "tiers"
        spacing: 6

        SlotCaptainInfoTraitList { objectName: "1" }
        SlotCaptainInfoTraitList { objectName: "2" }
        SlotCaptainInfoTraitList { objectName: "3" }
        SlotCaptainInfoTraitList { objectName: "4" }
        SlotCaptainInfoTraitList { objectName: "5" }
    }
    Card {
        row: true
        padding: Theme.tight
        implicitHeight: 120

        ItemSlot {
            // Looks as a trait's: 0 not learned, 1 and 2 learned.
            property int look: 0

            objectName: "traitType"
            size: 88
            portrait: true
            tappable: false
            color: [Theme.slate, Theme.sky, Theme.violet][look]

            Icon { objectName: "traitIcon"; anchors.centerIn: parent; size: 76 }
            Icon { objectName: "emptyObj"; name: "icon/question"; anchors.centerIn: parent; size: 48 }
        }
        VBox {
            spacing: 0

            HBox {
                Heading { objectName: "skillNameText"; align: Qt.AlignLeft }
                Label { objectName: "traitLevelText"; hug: true }
            }
            Caption { objectName: "currentEffectText"; align: Qt.AlignLeft }
        }
    }
    HBox {
        SmallButton { objectName: "minBtn"; key: "CAPTAIN.TRAIT_MIN" }
        IconButton { objectName: "minusBtn"; icon: "minus"; size: 64 }
        IconButton { objectName: "addBtn"; icon: "plus"; size: 64 }
        SmallButton { objectName: "maxBtn"; key: "CAPTAIN.TRAIT_MAX" }
        Spacer {}
        Button { objectName: "confirmBtn"; key: "CAPTAIN.TRAIT_SAVE"; primary: true; implicitWidth: 200 }
    }
}
