import kit

// A facility of the vessel's cut-away (SlotVelkorFacilityBtn), with its two heroes strolling along its foot.
// Looks: 0 locked, 1 newly built, 2 in use, 3 research running, 4 research done.
CardButton {
    id: slot

    property int look: 0
    // Set with the look by the page, so that a veil is made only for a facility that it finds locked, with what opens it.
    property bool locked: false
    property string lockText: ""

    implicitHeight: 150
    padding: Theme.tight + 2
    spacing: 0

    // Taller than the crew's band, so that a tap in the middle opens the facility.
    HBox {
        spacing: Theme.gap
        implicitHeight: 84

        Icon { objectName: "bgImage"; size: 70; radius: Theme.radius / 2; grey: slot.look === 0 }
        VBox {
            spacing: 2

            Label { objectName: "nameText"; align: Qt.AlignLeft }
            HBox {
                spacing: Theme.tight
                Layout.fillWidth: true

                Badge { objectName: "levelText"; color: Theme.dusk; visible: slot.look !== 0 }
                // Made only while the facility is new, as the veil only while it is locked: few facilities are either.
                Loader { active: slot.look === 1 && !openTween.visible; visible: active; Layout.alignment: Qt.AlignCenter; sourceComponent: Badge { key: "COMMON.NEW" } }
                Spacer {}
            }
            Bar {
                objectName: "researchSlider"
                implicitHeight: 18
                visible: slot.look >= 3
                color: slot.look === 4 ? Theme.good : Theme.sky
            }
        }
    }
    Group {
        implicitHeight: 52
        Layout.fillWidth: true

        FacilityHeroObj { objectName: "hero1" }
        FacilityHeroObj { objectName: "hero2" }
    }
    overlay: [
        Loader {
            active: slot.locked
            anchors.fill: parent
            sourceComponent: Veil { Outlined { text: slot.lockText; anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter } size: Theme.smallSize } }
        },
        SmallButton {
            objectName: "openBtn"
            key: "VELKOR.OPEN"
            color: Theme.green
            // Opening takes the button and the badge away with the burst; the page shows the facility in use next time.
            visible: slot.look === 1 && !openTween.visible
            redDot: true
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        },
        Burst { id: openTween; objectName: "openTween"; reach: 110; sparkCount: 10; duration: 600; anchors.centerIn: parent }
    ]
}
