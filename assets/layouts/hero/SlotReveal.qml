import kit

// Look 1 adds the bonuses after a success.
Card {
    id: gauge

    property int look: 0

    HBox {
        ObjSpecialAbility { look: 2; tappable: false }
        VBox {
            spacing: Theme.tight

            HBox {
                spacing: Theme.tight

                Heading { objectName: "nameText"; align: Qt.AlignLeft }
                Label { objectName: "valueText"; hug: true; color: Theme.gold }
                Label { text: "/"; hug: true }
                Label { objectName: "limitValue"; hug: true }
            }
            Bar {
                objectName: "slider"
                color: Theme.violet

                Bar { objectName: "limitSlider"; anchors.fill: parent; rotation: 180; hasTrough: false; color: Theme.slate; opacity: 0.7 }
            }
        }
    }
    RevealBonus { name: "potentialText"; afterName: "afterPotentialText"; compares: gauge.look === 1 }
    RevealBonus { name: "revealText"; afterName: "afterRevealText"; compares: gauge.look === 1 }
}
