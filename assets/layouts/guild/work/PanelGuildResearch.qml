import kit
import "../../widgets"

// The guild's research lines, for the guild's page.
VBox {
    HBox {
        Label { key: "GUILD.RESEARCH_CONTRIBUTION"; hug: true }
        UIObjEnum { objectName: "contributionEnum" }
        Spacer {}
    }
    List { objectName: "scroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotGuildResearch {} }
}
