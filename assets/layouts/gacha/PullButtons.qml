import kit

HBox {
    CostButton { objectName: "oneGachaBtn"; key: "GACHA.RECRUIT_1"; primary: false; wide: true }
    CostButton { objectName: "multiGachaBtn"; key: "GACHA.RECRUIT_11"; wide: true }
}
