#include <placeholder/FbxCafReader.h>
#include <placeholder/PointCloudReader.h>
#include <placeholder/VolumeObjectReader.h>

#include <common/MeshReaderTools.h>
#include <UnitsTools.h>

#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Standard_CLocaleSentry.hxx>
#include <Standard_ProgramError.hxx>

namespace
{
  //! The common answer of the readers that only recognise their format.
  bool refuseFile(const ZelImport& theReader, const TCollection_AsciiString& thePath, const bool theOnlyHeader,
                  const char* theNoDocument)
  {
    if (theReader.ZelDoc().IsNull())
      throw Standard_ProgramError(theNoDocument);
    if (theOnlyHeader)
      return false;
    Message::DefaultMessenger()->Send(TCollection_AsciiString("File ") + thePath + " has unsupported format",
                                      Message_Fail);
    return false;
  }

  Standard_Integer optionValue(const char* theName)
  {
    return Interface_Static::IsPresent(theName) ? Interface_Static::IVal(theName) : 0;
  }
}

bool PointCloudReader::ProbePointCloudPly(const TCollection_AsciiString&)
{
  return false;
}

bool PointCloudReader::perform(const TCollection_AsciiString& thePath,
                               const quorvane::handle<Message_ProgressIndicator>&, const bool theOnlyHeader)
{
  return refuseFile(*this, thePath, theOnlyHeader, "PointCloudReader cannot be performed without Document");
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
  return refuseFile(*this, thePath, theOnlyHeader, "VolumeObjectReader cannot be performed without Document");
}

void FbxCafReader::StaticInit()
{
  UnitsTools::DefineStaticUnitsOption("XFBX", "read.fbx.unit", LengthUnit_CM);
}

FbxCafReader::FbxCafReader()
: myNbNodes(0),
  myNbMeshes(0),
  myIsZUp(false)
{
  myCoordSysConverter.SetInputLengthUnit(MeshReaderTools::FileLengthUnit("read.fbx.unit"));
}

bool FbxCafReader::performMesh(const TCollection_AsciiString&, const quorvane::handle<Message_ProgressIndicator>&,
                               const bool theOnlyHeader)
{
  if (theOnlyHeader)
    return false;
  Standard_CLocaleSentry aLocaleSentry;
  myNodeMap.Clear();
  myMaterialMap.Clear();
  myNbNodes = 0;
  myNbMeshes = 0;
  Message::DefaultMessenger()->Send("FBX SDK reader is unavailable", Message_Fail);
  return false;
}
