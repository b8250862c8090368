#include <OSD_FileIterator.hxx>

#include "OSD_FolderListing.pxx"

OSD_FileIterator::OSD_FileIterator(const OSD_Path& theWhere, const TCollection_AsciiString& theMask)
: myIndex(0)
{
  Initialize(theWhere, theMask);
}

void OSD_FileIterator::Initialize(const OSD_Path& theWhere, const TCollection_AsciiString& theMask)
{
  myIndex = 0;
  OSD_FolderListing::listFolder(theWhere, theMask, false, myNames, myError, "OSD_FileIterator");
}

OSD_File& OSD_FileIterator::Values()
{
  myValue.reset(new OSD_File());
  if (More())
    myValue->SetPath(OSD_Path(TCollection_AsciiString(myNames[myIndex])));
  return *myValue;
}
