import QtQuick 2.15
import QtQuick.Dialogs 1.3
import Velk 1.0
import "Paths.js" as Paths

// Open, open-folder and export dialogs; they report local paths.
Item {
    id: file_dialogs
    signal filesChosen(var thePaths, bool theToAdd)
    signal exportChosen(string thePath)

    function openFiles(theToAdd) {
        open_dialog.toAdd = theToAdd;
        open_dialog.open();
    }
    function openFolder() {
        folder_dialog.open();
    }
    function exportFile() {
        export_dialog.open();
    }

    FileDialog {
        id: open_dialog
        property bool toAdd: false
        title: toAdd ? qsTr("Add files") : qsTr("Open files")
        selectMultiple: true
        nameFilters: [qsTr("All files (*)")].concat(fileFormatModel.typeNameFilters(FileFormatModel.CAD),
                                                     fileFormatModel.typeNameFilters(FileFormatModel.MESH))
        onAccepted: {
            var aPaths = [];
            for (var anIter = 0; anIter < fileUrls.length; ++anIter) {
                aPaths.push(Paths.localPathOf(fileUrls[anIter]));
            }
            file_dialogs.filesChosen(aPaths, toAdd);
        }
    }

    FileDialog {
        id: folder_dialog
        title: qsTr("Open folder")
        selectFolder: true
        onAccepted: file_dialogs.filesChosen([Paths.localPathOf(fileUrl)], false)
    }

    FileDialog {
        id: export_dialog
        title: qsTr("Export")
        selectExisting: false
        nameFilters: {
            var aFilters = [];
            var aFormats = fileFormatModel.supportedFormats(FileFormatModel.Export);
            for (var anIter = 0; anIter < aFormats.length; ++anIter) {
                aFilters = aFilters.concat(fileFormatModel.formatNameFilters(aFormats[anIter]));
            }
            return aFilters;
        }
        onAccepted: file_dialogs.exportChosen(Paths.localPathOf(fileUrl))
    }
}
