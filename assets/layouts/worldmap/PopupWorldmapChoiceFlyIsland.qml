import kit
import "../widgets"

Dialog {
    titleKey: "WORLDMAP.FLYISLAND"

    HBox {
        Spacer {}
        UIObjEnum { objectName: "ticket" }
    }
    GridBox {
        objectName: "objList"
        columns: 2

        ObjWorldmapFlyIslandBtn { objectName: "island1" }
        ObjWorldmapFlyIslandBtn { objectName: "island2" }
        ObjWorldmapFlyIslandBtn { objectName: "island3" }
        ObjWorldmapFlyIslandBtn { objectName: "island4" }
    }
    Caption { key: "FLYISLAND.CHOICE_HINT" }
}
