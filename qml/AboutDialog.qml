import QtQuick 2.15
import QtQuick.Controls 2.15

// The product, its version and the versions of the libraries it runs on.
Dialog {
    id: about_dialog
    objectName: "aboutDialog"
    title: qsTr("About %1").arg(ZELVORA_PRODUCT)
    modal: true
    standardButtons: Dialog.Close

    Column {
        spacing: 4
        Label {
            text: ZELVORA_PRODUCT + " " + TheVersionOfApp + ZELV_BUILD_MODE
            font.bold: true
        }
        Label {
            text: "© " + ZELVORA_COMPANY
        }
        Label {
            text: "Qt " + TheVersionOfQt + ", FreeType " + TheVersionOfFreeType + ", Bullet " + TheVersionOfBullet
                  + ", Assimp " + TheVersionOfAssimp
        }
    }
}
