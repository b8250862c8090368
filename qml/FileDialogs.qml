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
    // the file a camera path is saved to
    signal cameraPathChosen(string thePath)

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
    // A picture of the view, the message log or the camera path, each asked
    // with its own filters only.
    function saveViewImage() {
        openSaveDialog("image", qsTr("Save screenshot"), [viewOutputs[0].filter, viewOutputs[1].filter]);
    }
    function saveLog() {
        openSaveDialog("log", qsTr("Save log"), [viewOutputs[2].filter]);
    }
    function saveCameraPath() {
        openSaveDialog("path", qsTr("Save camera path"), [qsTr("Camera path (*.anim)")]);
    }
    function openSaveDialog(thePurpose, theTitle, theFilters) {
        save_dialog.purpose = thePurpose;
        save_dialog.title = theTitle;
        save_dialog.nameFilters = theFilters;
        save_dialog.open();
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

    FileDialog {
        id: save_dialog
        // "image", "log" or "path"
        property string purpose: ""
        selectExisting: false
        onAccepted: {
            var aPath = Paths.localPathOf(fileUrl);
            if (purpose === "path") {
                file_dialogs.cameraPathChosen(aPath);
                return;
            }
            var aFormat = file_dialogs.viewOutputOf(aPath, selectedNameFilter);
            file_dialogs.exportChosen(aPath, aFormat !== "" ? aFormat : (purpose === "log" ? "LOG" : "PNG"));
        }
    }
}
