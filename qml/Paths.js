.pragma library

// Local path of a URL given by a dialog or a drop ("file:///a%20b" -> "/a b");
// anything else is taken as a path already.
function localPathOf(theUrl) {
    var aText = String(theUrl);
    if (aText.indexOf("file://") === 0) {
        aText = decodeURIComponent(aText.substring(7));
    }
    return aText;
}

// The last part of a path, trailing separators ignored.
function fileNameOf(thePath) {
    var aPath = String(thePath).replace(/[\\/]+$/, "");
    var aSlash = Math.max(aPath.lastIndexOf("/"), aPath.lastIndexOf("\\"));
    return aSlash >= 0 ? aPath.substring(aSlash + 1) : aPath;
}
