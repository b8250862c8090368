import QtQuick 2.15
import QtQuick.Dialogs 1.3
import Velk 1.0
import "Paths.js" as Paths

// Open, open-folder and export dialogs; they report local paths.
Item {
    id: file_dialogs
    signal filesChosen(var thePaths, bool theToAdd)
    // theFormat: the view's own output ("PNG", "JPEG", "LOG") by the chosen
    // filter or the suffix; empty for the formats of export tasks
    signal exportChosen(string thePath, string theFormat)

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

    // Written by the view's next frame rather than by an export task.
    readonly property var viewOutputs: [
        { "format": "PNG", "filter": qsTr("PNG image (*.png *.pns)"), "suffixes": ["png", "pns"] },
        { "format": "JPEG", "filter": qsTr("JPEG image (*.jpg *.jpeg *.jps)"), "suffixes": ["jpg", "jpeg", "jps"] },
        { "format": "LOG", "filter": qsTr("Message log (*.log)"), "suffixes": ["log"] }
    ]
    function viewOutputOf(thePath, theFilter) {
        var aSuffix = thePath.substring(thePath.lastIndexOf(".") + 1).toLowerCase();
        for (var anIter = 0; anIter < viewOutputs.length; ++anIter) {
            if (viewOutputs[anIter].filter === theFilter || viewOutputs[anIter].suffixes.indexOf(aSuffix) >= 0) {
                return viewOutputs[anIter].format;
            }
        }
        return "";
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
            for (var anOutput = 0; anOutput < file_dialogs.viewOutputs.length; ++anOutput) {
                aFilters.push(file_dialogs.viewOutputs[anOutput].filter);
            }
            return aFilters;
        }
        onAccepted: {
            var aPath = Paths.localPathOf(fileUrl);
            file_dialogs.exportChosen(aPath, file_dialogs.viewOutputOf(aPath, selectedNameFilter));
        }
    }
}
