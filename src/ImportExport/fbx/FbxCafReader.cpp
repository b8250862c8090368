#include <fbx/FbxCafReader.h>

#include <common/MeshReaderTools.h>
#include <UnitsTools.h>

#include <Message.hxx>
#include <Standard_CLocaleSentry.hxx>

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
