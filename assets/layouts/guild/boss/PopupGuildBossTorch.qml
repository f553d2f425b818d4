import kit
import "../../widgets"

// Lighting the guild's torch.
Dialog {
    titleKey: "GUILDBOSS.TORCH"

    Showcase {
        implicitHeight: 160
        Icon { name: "sparkle"; size: 120; color: Theme.amber; anchors.centerIn: parent }
    }
    Body { objectName: "descText" }
    HBox {
        Layout.fillWidth: false
        Label { key: "GUILDBOSS.TORCH_OWNED"; hug: true }
        UIObjEnum { objectName: "torchEnum" }
    }
    CostButton { objectName: "torchBtn"; key: "GUILDBOSS.TORCH_LIGHT" }
}
