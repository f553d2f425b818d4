import kit

// What is put into it stands on the right.
HBox {
    property bool primary: true

    Button { objectName: "autoCrestBtn"; key: "EQUIP.AUTOCREST"; size: Theme.bodySize; implicitHeight: 100; Layout.preferredWidth: 130; implicitWidth: 130 }
    CostButton {
        objectName: "crestBtn"
        key: "EQUIP.MAGICCREST_OPEN"
        color: parent.primary ? Theme.amber : Theme.violet
        wide: true
        implicitWidth: 220

        Burst { objectName: "crestChangeEffect"; autoPlay: false; anchors.centerIn: parent }
    }
}
