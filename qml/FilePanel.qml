import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Velk 1.0

// The file panel: the storage locations, the folder browser with its format
// filter, and the recent and favourite files. It opens nothing itself: a
// chosen file and the favourite marks go to the window through signals.
Pane {
    id: file_panel
    padding: 4

    // Parsed items of the window's lists: { "path", "size", "isDir" }.
    property var recentItems: []
    property var favoriteItems: []

    signal openRequested(string thePath)
    signal favoriteAddRequested(string thePath, bool theIsDir)
    signal favoriteRemoveRequested(string thePath)

    // The folder shown, a plain path; the folders left behind, for Back.
    property string folder: ""
    property var history: []
    // The format whose files are listed; empty for every supported format.
    property string formatName: ""

    readonly property int rowHeight: 24

    function isFavorite(thePath) {
        for (var anIter = 0; anIter < favoriteItems.length; ++anIter) {
            if (favoriteItems[anIter].path === thePath) {
                return true;
            }
        }
        return false;
    }

    function goTo(thePath) {
        var aPath = storageData.removeProtoPrefix(thePath);
        if (aPath.length === 0 || aPath === folder) {
            return;
        }
        if (folder.length > 0) {
            history = history.concat([folder]);
        }
        folder = aPath;
    }
    function goUp() {
        var aParent = storageData.fileDirectory(folder);
        if (aParent.length > 0) {
            goTo(aParent);
        }
    }
    function goBack() {
        if (history.length === 0) {
            return;
        }
        var aList = history.slice();
        folder = aList.pop();
        history = aList;
    }
    // A listed or stored entry chosen: a folder opens in the browser, a file in the window.
    function choose(thePath, theIsDir) {
        if (theIsDir) {
            goTo(thePath);
        } else {
            file_panel.openRequested(thePath);
        }
    }

    function updateNameFilters() {
        folder_model.nameFilters = formatName.length > 0 ? fileFormatModel.formatNameFilters(formatName)
                                                         : fileFormatModel.nameFilters;
    }
    onFormatNameChanged: updateNameFilters()
    Connections {
        target: fileFormatModel
        function onNameFiltersChanged() {
            file_panel.updateNameFilters();
        }
    }

    FolderListModel {
        id: folder_model
        showDirsFirst: true
        showDotAndDotDot: false
        folder: file_panel.folder.length > 0 ? storageData.insertProtoPrefix(file_panel.folder, "file") : ""
    }
    onVisibleChanged: {
        if (visible) {
            folder_model.refresh();
        }
    }
    Component.onCompleted: {
        updateNameFilters();
        var aPlaces = storageData.storageMapList();
        for (var anIter = 0; anIter < aPlaces.length && folder.length === 0; ++anIter) {
            if (aPlaces[anIter].mountName === "Home") {
                folder = aPlaces[anIter].mountPoint;
            }
        }
    }

    // One line of a list: a name cut to fit, a size, and a star or a cross.
    component EntryRow: ItemDelegate {
        id: entry_row
        property string path: ""
        property string name: ""
        // the row of the entry in its list
        property int rowIndex: -1
        property string size: ""
        property bool isDir: false
        // "star": marks as favourite; "remove": takes out of the favourites
        property string mark: "star"
        width: ListView.view ? ListView.view.width : implicitWidth
        height: file_panel.rowHeight
        padding: 2
        leftPadding: 4
        onClicked: file_panel.choose(path, isDir)
        contentItem: RowLayout {
            spacing: 4
            ElidedLabel {
                objectName: "entryName"
                text: entry_row.isDir ? entry_row.name + "/" : entry_row.name
                font.bold: entry_row.isDir
                Layout.fillWidth: true
            }
            Label {
                text: entry_row.isDir ? "" : entry_row.size
                opacity: 0.7
                visible: text.length > 0
            }
            ToolButton {
                objectName: "entryMark"
                readonly property bool isMarked: entry_row.mark === "star" && file_panel.isFavorite(entry_row.path)
                text: entry_row.mark === "remove" ? "\u2715" : (isMarked ? "\u2605" : "\u2606")
                implicitHeight: file_panel.rowHeight - 2
                implicitWidth: file_panel.rowHeight
                padding: 0
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: entry_row.mark === "remove" || isMarked ? qsTr("Remove from the favourites")
                                                                       : qsTr("Add to the favourites")
                onClicked: {
                    if (entry_row.mark === "remove" || isMarked) {
                        file_panel.favoriteRemoveRequested(entry_row.path);
                    } else {
                        file_panel.favoriteAddRequested(entry_row.path, entry_row.isDir);
                    }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        Label {
            text: qsTr("Places")
            font.bold: true
        }
        ListView {
            id: places_list
            objectName: "placesList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(count, 5) * file_panel.rowHeight
            clip: true
            model: storageData.storageMapList()
            ScrollBar.vertical: ScrollBar {}
            delegate: ItemDelegate {
                objectName: "place_" + modelData.mountName
                width: places_list.width
                height: file_panel.rowHeight
                padding: 2
                leftPadding: 4
                highlighted: modelData.mountPoint === file_panel.folder
                onClicked: file_panel.goTo(modelData.mountPoint)
                contentItem: ElidedLabel {
                    text: modelData.mountLabel.length > 0 && modelData.mountLabel !== modelData.mountName
                              ? modelData.mountName + " (" + modelData.mountLabel + ")" : modelData.mountName
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 2
            ToolButton {
                objectName: "folderBack"
                text: "\u2190"
                enabled: file_panel.history.length > 0
                onClicked: file_panel.goBack()
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("Back")
            }
            ToolButton {
                objectName: "folderUp"
                text: "\u2191"
                enabled: storageData.fileDirectory(file_panel.folder).length > 0
                onClicked: file_panel.goUp()
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("Up")
            }
            ElidedLabel {
                objectName: "folderPath"
                text: file_panel.folder
                Layout.fillWidth: true
            }
        }

        RowLayout {
            id: format_row
            Layout.fillWidth: true
            spacing: 2
            ComboBox {
                id: format_box
                objectName: "formatFilter"
                Layout.fillWidth: true
                readonly property string allText: qsTr("All supported formats")
                model: [allText].concat(fileFormatModel.supportedFormats(FileFormatModel.Import))
                onActivated: file_panel.formatName = index > 0 ? model[index] : ""
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: displayText
            }
            ToolButton {
                objectName: "formatsButton"
                text: "\u2630"
                onClicked: formats_popup.open()
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTr("Formats listed")
            }
        }

        // The formats whose files the browser lists at all (kept in the settings).
        Popup {
            id: formats_popup
            objectName: "formatsPopup"
            x: 0
            y: format_row.y + format_row.height
            width: file_panel.availableWidth
            height: Math.min(file_panel.availableHeight - y, 12 * file_panel.rowHeight)
            padding: 2
            ListView {
                id: formats_list
                anchors.fill: parent
                clip: true
                model: fileFormatModel.supportedFormats(FileFormatModel.Import)
                ScrollBar.vertical: ScrollBar {}
                delegate: CheckDelegate {
                    objectName: "formatState_" + modelData
                    width: formats_list.width
                    height: file_panel.rowHeight
                    padding: 2
                    text: modelData
                    checked: fileFormatModel.isFormatEnabled(modelData)
                    onToggled: {
                        fileFormatModel.setFormatEnabled(modelData, checked);
                        checked = Qt.binding(function () { return fileFormatModel.isFormatEnabled(modelData); });
                    }
                }
            }
        }

        ListView {
            id: folder_list
            objectName: "folderList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: folder_model
            ScrollBar.vertical: ScrollBar {}
            delegate: EntryRow {
                objectName: "folderEntry_" + fileName
                rowIndex: index
                path: fileURL
                name: fileName
                size: fileSize
                isDir: fileIsDir
            }
            Label {
                anchors.centerIn: parent
                visible: folder_list.count === 0
                text: qsTr("No files")
                opacity: 0.6
            }
        }

        TabBar {
            id: lists_bar
            Layout.fillWidth: true
            TabButton {
                objectName: "recentTab"
                text: qsTr("Recent")
            }
            TabButton {
                objectName: "favoritesTab"
                text: qsTr("Favourites")
            }
        }
        ListView {
            id: stored_list
            objectName: lists_bar.currentIndex === 0 ? "recentList" : "favoritesList"
            Layout.fillWidth: true
            Layout.preferredHeight: 5 * file_panel.rowHeight
            clip: true
            model: lists_bar.currentIndex === 0 ? file_panel.recentItems : file_panel.favoriteItems
            ScrollBar.vertical: ScrollBar {}
            delegate: EntryRow {
                objectName: (lists_bar.currentIndex === 0 ? "recentEntry_" : "favoriteEntry_") + name
                path: modelData.path
                name: storageData.fileName(modelData.path)
                size: modelData.size
                isDir: modelData.isDir
                mark: lists_bar.currentIndex === 0 ? "star" : "remove"
            }
        }
    }
}
