import kit

// A box that scrolls. It asks for the height of its content, so a dialog grows with it until it is full.
ScrollBase {
    id: view

    default property alias items: box.data
    property alias columns: box.columns
    readonly property Item content: box

    extent: horizontal ? box.implicitWidth : box.implicitHeight
    implicitHeight: box.implicitHeight

    GridBox {
        id: box
        columns: view.horizontal ? 999 : 1
        width: view.horizontal ? implicitWidth : view.width
        height: view.horizontal ? view.height : implicitHeight
    }
}
