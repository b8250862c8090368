import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    visible: false
    width: 100
    height: 80
    Item {
        objectName: "zelvora"
    }
}
