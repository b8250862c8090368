import QtQuick 2.15

Item {
    objectName: "zelvora"
    width: 10
    height: 10
}
