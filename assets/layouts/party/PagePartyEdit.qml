import kit
import "../hero"

Page {
    header: IconButton { objectName: "helpBtn"; icon: "help" }
    // The knights to choose from, made when a place is first tapped.
    overlay: Group {
        objectName: "pickerPlace"
        anchors.fill: parent
        slot: HeroPicker {
            // Lies over the first row, for the tutorial to point at and press.
            Tappable {
                objectName: "tutorialPartySetBtn"
                x: 48; y: parent.trayTop + 104; width: 624; height: 136
                acceptedButtons: Qt.NoButton
                TutorialTarget { tutorial: 2; step: 2 }
            }
        }
    }

    Caption { objectName: "descText" }
    Card {
        objectName: "captainInfo"
        row: true
        padding: Theme.gap

        Tappable {
            objectName: "captainInfoBtn"
            implicitWidth: 130
            implicitHeight: 140
            Figure { anchors.fill: parent }
        }
        VBox {
            spacing: 0

            Caption { key: "FORMATION.CAPTAIN_PRESET"; align: Qt.AlignLeft }
            Tappable {
                objectName: "captainPresetBtn"
                implicitHeight: Theme.tapSize
                Layout.fillWidth: true
                CaptainPresetTag { anchors.fill: parent }
            }
            HBox {
                Icon { name: "base_point/icon_battle"; size: 44 }
                Title { objectName: "battlePowerText"; color: Theme.gold; align: Qt.AlignLeft }
            }
        }
        IconButton { objectName: "familiarBtn"; size: 84 }
        IconButton { objectName: "enhanceBtn"; icon: "party/unity"; size: 84; key: "FORMATION.UNITY"; Layout.rightMargin: Theme.gap }
    }
    ToggleGroup {
        objectName: "memberTypeToggleObj"
        Tab { objectName: "battleMemberToggle"; key: "FORMATION.FIGHTERS" }
        Tab { objectName: "guardianMemberToggle"; key: "FORMATION.GUARDIANS" }
        IconButton { objectName: "guardianInfoBtn"; icon: "info" }
    }
    Section { key: "FORMATION.FRONT_ROW" }
    Shelf {
        SlotPartyEdit { objectName: "slot1"; TutorialTarget { tutorial: 2; step: 1 } }
        SlotPartyEdit { objectName: "slot2" }
        SlotPartyEdit { objectName: "slot3" }
    }
    Section { key: "FORMATION.BACK_ROW" }
    Shelf {
        SlotPartyEdit { objectName: "slot4" }
        SlotPartyEdit { objectName: "slot5" }
        SlotPartyEdit { objectName: "slot6" }
    }
    Spacer {}
    HBox {
        SmallButton { objectName: "autoSetBtn"; key: "FORMATION.AUTO"; icon: "sparkle"; Layout.fillWidth: true }
        SmallButton { objectName: "presetBtn"; key: "FORMATION.PRESETS"; icon: "copy"; Layout.fillWidth: true }
        SmallButton { objectName: "resetBtn"; key: "FORMATION.CLEAR"; icon: "refresh"; Layout.fillWidth: true }
    }
    HBox {
        Button { objectName: "cancelBtn"; key: "COMMON.CANCEL" }
        Button { objectName: "saveBtn"; key: "FORMATION.SAVE"; primary: true; Layout.fillWidth: true; TutorialTarget { tutorial: 2; step: 3 } }
    }
}
