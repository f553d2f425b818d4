import kit
import "../widgets"

// One familiar, and everything the player may do with it. Looks: 0 owned, 1 not owned.
Dialog {
    id: info

    property int look: 0

    HBox {
        Icon { objectName: "attributeImg"; size: 44 }
        Heading { objectName: "nameText"; align: Qt.AlignLeft }
        UIObjEnum { objectName: "uiObjEnum"; implicitWidth: 180 }
    }
    HBox {
        Item {
            id: frame

            property int look: 0

            objectName: "gradeUiTypeSetting"
            implicitWidth: 190
            implicitHeight: 190

            ItemSlot { objectName: "iconImg"; portrait: true; tappable: false; size: 190; grade: frame.look + 1; grey: info.look === 1 }
            Burst { objectName: "particleSystem"; reach: 110; anchors.centerIn: parent }
        }
        VBox {
            spacing: Theme.tight
            implicitWidth: 300

            ObjFamiliarGrade { objectName: "objFamiliarGrade" }
            Heading { objectName: "levelText"; align: Qt.AlignLeft }
            HBox {
                Layout.fillWidth: true

                Icon { objectName: "soulIconImg"; size: 32 }
                Bar { objectName: "evolutionSlider"; implicitWidth: 200; implicitHeight: 22; color: Theme.violet }
            }
            Label { objectName: "evolutionText"; size: Theme.smallSize; align: Qt.AlignLeft }
            Caption { objectName: "carryingText"; size: Theme.smallSize; align: Qt.AlignLeft }
        }
    }
    HBox {
        Layout.fillWidth: false

        SmallButton { objectName: "tierEffectBtn"; key: "FAMILIAR.EFFECTS"; icon: "info"; color: Theme.dusk }
        SmallButton { objectName: "carryingEffectBtn"; key: "FAMILIAR.CARRYING"; icon: "info"; color: Theme.dusk }
        IconButton { objectName: "evolutionInfoBtn"; icon: "help"; size: 56; visible: evolve.look === 0 }
        IconButton { objectName: "transcendInfoBtn"; icon: "help"; size: 56; visible: evolve.look === 1 }
    }
    VBox {
        objectName: "transcendLists"
        spacing: 2

        Repeater {
            model: 3

            StatRow {
                property int look: 0

                objectName: String(index)
                visible: look === 1
            }
        }
    }
    HBox {
        Layout.fillWidth: false

        SmallButton { objectName: "resetBtn"; key: "FAMILIAR.RESET"; color: Theme.dusk; visible: info.look === 0 }
        Button {
            id: evolve

            property int look: 0

            objectName: "evolutionBtn"
            key: look === 1 ? "FAMILIAR.TRANSCEND" : "FAMILIAR.EVOLVE"
            color: Theme.violet
            implicitWidth: 180
        }
        CostButton { objectName: "enchantBtn"; costName: "enchantCostText"; key: "FAMILIAR.ENCHANT"; implicitWidth: 210 }
    }
    Button { objectName: "equipBtn"; primary: true; color: Theme.green; implicitWidth: 320 }
}
