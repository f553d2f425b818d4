import kit

// The effects of every restored relic. Look 0 is empty.
Dialog {
    id: effects

    property int look: 0

    titleKey: "RELIC.EFFECT_LIST"
    frameHeight: 960

    Body { key: "RELIC.EFFECT_LIST_EMPTY"; visible: effects.look === 0; Layout.fillHeight: true }
    List {
        objectName: "scroll"
        visible: effects.look === 1
        slot: Card {
            row: true
            Icon { objectName: "relicImg"; size: 80 }
            VBox {
                spacing: 0
                Label { objectName: "nameText"; align: Qt.AlignLeft }
                Caption { objectName: "effectText"; align: Qt.AlignLeft; color: Theme.green }
            }
        }
    }
}
