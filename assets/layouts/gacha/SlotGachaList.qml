import kit
import "../reward"

Item {
    id: banner
    property bool isFeatured: false
    readonly property real floor: height - (isFeatured ? 210 : 170)

    Icon {
        id: picture
        objectName: "bannerImage"
        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        fit: Picture.Cover
        radius: 28

        Plate { anchors.fill: parent; color: "transparent"; radius: 28; outline: Theme.brass; outlineWidth: 4 }
    }
    Icon { name: "rays"; visible: !picture.visible; color: banner.isFeatured ? Theme.violet : Theme.gold; size: 600; x: (parent.width - size) / 2; y: banner.floor - 450 }
    GachaStand { name: "gacha/Img_Gacha_Grade2"; shift: -205; y: banner.floor - 100 }
    GachaStand { name: "gacha/Img_Gacha_Grade2"; shift: 205; y: banner.floor - 100 }
    Figure { objectName: "leftFigure"; x: parent.width / 2 - 205 - width / 2; y: banner.floor - 54 - height; height: 230; width: 230 }
    Figure { objectName: "rightFigure"; x: parent.width / 2 + 205 - width / 2; y: banner.floor - 54 - height; height: 230; width: 230; mirror: true }
    GachaStand { name: "gacha/Img_Gacha_Grade3"; width: 280; height: 126; y: banner.floor - 56 }
    Figure { objectName: "leadFigure"; x: (parent.width - width) / 2; y: banner.floor - height; height: 310; width: 310 }
    Shelf {
        objectName: "thumbs"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 38 }

        Repeater {
            model: 6

            Tappable {
                property alias element: portrait.element

                objectName: index
                implicitWidth: portrait.size
                implicitHeight: portrait.size

                HeroPortrait { id: portrait; size: 92 }
            }
        }
    }
}
