import kit

// One relic of the collection. Looks: 0 not yet found anywhere, 1 being collected, 2 restored.
CardButton {
    id: relic

    property int look: 0
    // 1 once all five pieces are held.
    property int fullLook: 0

    objectName: "thisBtn"
    implicitHeight: 250
    implicitWidth: 214
    padding: Theme.tight
    Layout.fillHeight: false
    Layout.fillWidth: false

    Group {
        implicitHeight: 130
        Icon { objectName: "emptyRelicImg"; size: 84; anchors.centerIn: parent; visible: relic.look === 1 }
        Repeater {
            model: 5
            Icon {
                objectName: "piece" + (index + 1)
                size: 40
                x: parent.width / 2 - 20 + Math.cos(index * 2 * Math.PI / 5 - Math.PI / 2) * 50
                y: 65 - 20 + Math.sin(index * 2 * Math.PI / 5 - Math.PI / 2) * 50
            }
        }
        Icon { objectName: "completeRelicImg"; size: 120; anchors.centerIn: parent; visible: relic.look === 2 }
        Icon { name: "lock"; size: 60; anchors.centerIn: parent; visible: relic.look === 0 }
        Icon { objectName: "glowFxObj"; name: "halo"; size: 140; anchors.centerIn: parent; opacity: 0.6 }
    }
    Caption { objectName: "nameText" }
    Bar {
        objectName: "slider"
        color: relic.fullLook === 1 ? Theme.gold : Theme.sky
        Layout.fillWidth: true
    }
}
