#include <volume/VolumeObjectReader.h>

#include <Interface_Static.hxx>

namespace
{
  Standard_Integer optionValue(const char* theName)
  {
    return Interface_Static::IsPresent(theName) ? Interface_Static::IVal(theName) : 0;
  }
}

VolumeObjectReader::VolumeObjectReader()
: myMaxFolderLevels(optionValue("read.vdrn.maxfolderlevels")),
  myMaxTreeHeight(optionValue("read.vdrn.maxtreeheight")),
  myMinLeafSizeMiB(optionValue("read.vdrn.minleafsizemib")),
  myMinLeafSize1(optionValue("read.vdrn.minleafsize1")),
  myMaxLeafSize1(optionValue("read.vdrn.maxleafsize1"))
{
}

bool VolumeObjectReader::perform(const TCollection_AsciiString& thePath,
                                 const quorvane::handle<Message_ProgressIndicator>&, const bool theOnlyHeader)
{
  return refuseFile(thePath, theOnlyHeader, "VolumeObjectReader cannot be performed without Document");
}
