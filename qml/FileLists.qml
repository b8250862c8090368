import QtQml 2.15
import Velk 1.0

// The recent files and the favourite files and folders, kept in the local
// settings as the arrays "recent" and "favorites". Each item is
// "'<url>';'<size>';'<is folder>'" (read back by storageData.parseItem).
QtObject {
    id: file_lists

    readonly property int maxRecent: 10
    // Parsed items, newest first: { "path", "size", "isDir" }.
    property var recent: []
    property var favorites: []
    // The paths alone, for the menus.
    readonly property var recentPaths: recent.map(function (theItem) { return theItem.path; })

    // Earlier versions kept plain paths under this roaming key.
    readonly property string oldRecentKey: "recentFiles"

    function makeItem(thePath, theIsDir) {
        var aUrl = storageData.insertProtoPrefix(thePath, "file").replace(/'/g, "\\'");
        var aSize = theIsDir ? storageData.sizeAsStr(0) : storageData.fileSize(thePath);
        return "'" + aUrl + "';'" + aSize + "';'" + (theIsDir ? "true" : "false") + "'";
    }

    function parseItem(theText) {
        var aFields = storageData.parseItem(theText).map(function (theField) {
            return theField.replace(/\\'/g, "'");
        });
        return {
            "path": storageData.removeProtoPrefix(aFields[0]),
            "size": aFields.length > 1 ? aFields[1] : "",
            "isDir": aFields.length > 2 && aFields[2] === "true"
        };
    }

    function readArray(theName) {
        return persistentSettings.getArray(PersistentSettings.Storage_Local, theName)
            .filter(function (theText) { return theText.length > 0; })
            .map(parseItem);
    }

    function writeArray(theName, theItems) {
        persistentSettings.setArray(PersistentSettings.Storage_Local, theItems.map(function (theItem) {
            return makeItem(theItem.path, theItem.isDir);
        }), theName);
        persistentSettings.sync();
    }

    function indexOf(theItems, thePath) {
        for (var anIter = 0; anIter < theItems.length; ++anIter) {
            if (theItems[anIter].path === thePath) {
                return anIter;
            }
        }
        return -1;
    }

    // Reads both arrays; a list of plain paths left by an earlier version
    // joins "recent" after its own items and its key goes, so that it moves once.
    function load() {
        var aRecent = readArray("recent");
        if (persistentSettings.contains(PersistentSettings.Storage_Roaming, oldRecentKey + "/size")) {
            var anOld = persistentSettings.getArray(PersistentSettings.Storage_Roaming, oldRecentKey);
            for (var anIter = 0; anIter < anOld.length; ++anIter) {
                var aPath = storageData.removeProtoPrefix(anOld[anIter]);
                if (aPath.length > 0 && indexOf(aRecent, aPath) < 0) {
                    aRecent.push({ "path": aPath, "size": storageData.fileSize(aPath), "isDir": storageData.fileIsDir(aPath) });
                }
            }
            aRecent = aRecent.slice(0, maxRecent);
            writeArray("recent", aRecent);
            persistentSettings.clearArray(PersistentSettings.Storage_Roaming, oldRecentKey);
            persistentSettings.sync();
        }
        recent = aRecent;
        favorites = readArray("favorites");
    }

    // thePath opened: first among the recent files.
    function addRecent(thePath) {
        if (thePath.length === 0) {
            return;
        }
        var aList = recent.filter(function (theItem) { return theItem.path !== thePath; });
        var anIsDir = storageData.fileIsDir(thePath);
        aList.unshift({ "path": thePath, "size": anIsDir ? storageData.sizeAsStr(0) : storageData.fileSize(thePath),
                        "isDir": anIsDir });
        recent = aList.slice(0, maxRecent);
        writeArray("recent", recent);
    }

    function isFavorite(thePath) {
        return indexOf(favorites, thePath) >= 0;
    }

    function addFavorite(thePath, theIsDir) {
        if (thePath.length === 0 || isFavorite(thePath)) {
            return;
        }
        var aList = favorites.slice();
        aList.push({ "path": thePath, "size": theIsDir ? storageData.sizeAsStr(0) : storageData.fileSize(thePath),
                     "isDir": theIsDir });
        favorites = aList;
        writeArray("favorites", favorites);
    }

    function removeFavorite(thePath) {
        var aList = favorites.filter(function (theItem) { return theItem.path !== thePath; });
        if (aList.length !== favorites.length) {
            favorites = aList;
            writeArray("favorites", favorites);
        }
    }

    // The format model's enabled states live in the array "filters": read
    // once before the model builds its tree, written whenever they change.
    property Connections filtersSaver: Connections {
        target: fileFormatModel
        function onNameFiltersChanged() {
            persistentSettings.setArray(PersistentSettings.Storage_Local, fileFormatModel.save(), "filters");
        }
    }
    function loadFilters() {
        fileFormatModel.load(persistentSettings.getArray(PersistentSettings.Storage_Local, "filters"));
    }
}
