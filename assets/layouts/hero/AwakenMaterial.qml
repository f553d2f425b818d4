import kit
import "../common"

// A soul that an awakening takes, tapped for where it comes from.
Tappable {
    implicitWidth: soul.implicitWidth
    implicitHeight: soul.implicitHeight

    ObjAwakenSoul { id: soul; objectName: "objAwakenSoul"; size: 84 }
}
