import kit

// Three relic types of one tier.
HBox {
    implicitHeight: 260

    ObjRelic { objectName: "relic1" }
    ObjRelic { objectName: "relic2" }
    ObjRelic { objectName: "relic3" }
}
