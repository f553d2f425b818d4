import kit
import "../widgets"

HBox {
    UIObjEnum { objectName: "ticketEnumObj"; implicitWidth: 140 }
    UIObjEnum { objectName: "cashEnumObj"; implicitWidth: 190 }
}
