import kit

// An arrow that bobs at one `side` ("top", "bottom", "left" or "right") of the place that the code lays it over,
// pointing at it: beside it, a `distance` farther out, or just `inside` its edge where there is no room around it.
// The code picks the place from the texts and icons around, so that the arrow covers none of them.
Item {
    id: pointer

    property string side: "top"
    property bool inside: false
    // How much farther from the item than `gap` it stands outside, where the room just beside it is taken.
    property real distance: 0
    // The code reckons with these: the arrow's size, its distance from the item and how far it bobs away.
    readonly property int size: 72
    readonly property int gap: 16
    readonly property int reach: 16

    Item {
        readonly property real before: pointer.inside ? 0 : -pointer.size - pointer.gap - pointer.distance
        readonly property real after: pointer.inside ? -pointer.size : pointer.gap + pointer.distance

        width: pointer.size
        height: pointer.size
        x: pointer.side === "left" ? before : pointer.side === "right" ? parent.width + after : (parent.width - width) / 2
        y: pointer.side === "top" ? before : pointer.side === "bottom" ? parent.height + after : (parent.height - height) / 2
        rotation: pointer.side === "bottom" ? 180 : pointer.side === "left" ? -90 : pointer.side === "right" ? 90 : 0

        Bob {
            reach: pointer.reach
            period: 800

            Icon { objectName: "pointer"; name: "pointer"; size: pointer.size }
        }
    }
}
