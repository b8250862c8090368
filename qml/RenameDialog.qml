import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The rename dialog: the name of a document entry, with a second name when
// the entry has one (an instance and its product). "Rename" tells the names
// and the entry when one of them changed; Escape or a press outside closes
// it without a change.
Popup {
    id: rename_dialog
    objectName: "renameDialog"

    property string entry: ""
    property string firstName: ""
    property string secondName: ""
    signal renamed(string theFirstName, string theSecondName, string theEntry)

    padding: 6
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    function openFor(theFirstName, theSecondName, theEntry) {
        firstName = theFirstName;
        secondName = theSecondName;
        entry = theEntry;
        first_field.text = theFirstName;
        second_field.text = theSecondName;
        open();
    }
    onOpened: {
        first_field.forceActiveFocus();
        first_field.selectAll();
    }
    function accept() {
        var aFirst = first_field.text.trim();
        var aSecond = second_field.text.trim();
        close();
        if (aFirst.length !== 0 && (aFirst !== firstName || aSecond !== secondName))
            renamed(aFirst, aSecond, entry);
    }

    contentItem: ColumnLayout {
        spacing: 4
        Label {
            text: qsTr("Name")
        }
        TextField {
            id: first_field
            objectName: "renameFirst"
            Layout.preferredWidth: 220
            onAccepted: rename_dialog.accept()
        }
        TextField {
            id: second_field
            objectName: "renameSecond"
            Layout.preferredWidth: 220
            visible: rename_dialog.secondName.length !== 0
            onAccepted: rename_dialog.accept()
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "renameCancel"
                text: qsTr("Cancel")
                onClicked: rename_dialog.close()
            }
            Button {
                objectName: "renameAccept"
                text: qsTr("Rename")
                onClicked: rename_dialog.accept()
            }
        }
    }
}
