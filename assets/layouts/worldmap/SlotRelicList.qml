import kit

// Three relic types of one tier.
HBox {
    implicitHeight: 260

    Spacer {}
    ObjRelic { objectName: "relic1" }
    ObjRelic { objectName: "relic2" }
    ObjRelic { objectName: "relic3" }
    Spacer {}
}
