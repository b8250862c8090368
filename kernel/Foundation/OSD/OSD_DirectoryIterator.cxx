#include <OSD_DirectoryIterator.hxx>

#include "OSD_FolderListing.pxx"

OSD_DirectoryIterator::OSD_DirectoryIterator(const OSD_Path& theWhere, const TCollection_AsciiString& theMask)
: myIndex(0)
{
  Initialize(theWhere, theMask);
}

void OSD_DirectoryIterator::Initialize(const OSD_Path& theWhere, const TCollection_AsciiString& theMask)
{
  myIndex = 0;
  OSD_FolderListing::listFolder(theWhere, theMask, true, myNames, myError, "OSD_DirectoryIterator");
}

OSD_Directory OSD_DirectoryIterator::Values()
{
  if (!More())
    return OSD_Directory();
  return OSD_Directory(OSD_Path(TCollection_AsciiString(myNames[myIndex])));
}

