import kit

Item {
    ResourceGain { objectName: "metal"; icon: "resultreward/icon_resultitem_200" }
    ResourceGain { objectName: "magicite"; icon: "resultreward/icon_resultitem_101"; line: 1 }
    ResourceGain { objectName: "eventPoint"; line: 2 }
    ResourceGain { objectName: "cash"; icon: "resultreward/icon_resultitem_0"; line: 3 }
}
