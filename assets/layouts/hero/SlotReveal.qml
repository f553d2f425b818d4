import kit

// Look 1 adds the bonuses after a success.
Card {
    id: gauge

    property int look: 0

    component Bonus: HBox {
        property alias name: before.objectName
        property alias afterName: after.objectName
        property bool compares: false

        Label { id: before; align: Qt.AlignLeft }
        Icon { name: "arrow"; size: 24; color: Theme.good; visible: parent.compares }
        Label { id: after; hug: true; color: Theme.good; visible: parent.compares }
    }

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
    Bonus { name: "potentialText"; afterName: "afterPotentialText"; compares: gauge.look === 1 }
    Bonus { name: "revealText"; afterName: "afterRevealText"; compares: gauge.look === 1 }
}
