import kit

// Attack and health, each with a "valueText" and a "plusText".
HBox {
    MainStat { objectName: "atkStat"; icon: "base_point/icon_status_1" }
    MainStat { objectName: "hpStat"; icon: "base_point/icon_status_2" }
}
