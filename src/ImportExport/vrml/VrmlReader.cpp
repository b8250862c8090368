#include <vrml/VrmlReader.h>

#include <UnitsTools.h>

#include <BRep_Tool.hxx>
#include <MeshData_Data.h>
#include <common/MeshReaderTools.h>
#include <Message.hxx>
#include <OSD_TextFile.hxx>
#include <RWMesh_ModelFolder.hxx>
#include <Standard_CLocaleSentry.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <VrmlData_Scene.hxx>

#include <cstdio>
#include <fstream>
#include <sstream>

const char* VrmlReader::StatusName(const int theStatus)
{
  static const char* const THE_NAMES[] = {"",
                                          "EmptyData",
                                          "UnrecoverableError",
                                          "GeneralError",
                                          "EndOfFile",
                                          "NotVrmlFile",
                                          "CannotOpenFile",
                                          "VrmlFormatError",
                                          "NumericInputError",
                                          "IrrelevantNumber",
                                          "BooleanInputError",
                                          "StringInputError",
                                          "NodeNameUnknown",
                                          "NonPositiveSize",
                                          "ReadUnknownNode",
                                          "NonSupportedFeature",
                                          "OutputStreamUndefined",
                                          "NotImplemented"};
  return theStatus >= 0 && theStatus < int(sizeof(THE_NAMES) / sizeof(THE_NAMES[0])) ? THE_NAMES[theStatus]
                                                                                     : "UNKNOWN";
}

VrmlReader::VrmlReader()
: myLengthScale(UnitsTools::UnitsScaleFactor(LengthUnit_M, UnitsTools::StaticOptionUnits("xstep.quorvane.unit")))
{
}

bool VrmlReader::performMesh(const TCollection_AsciiString& thePath,
                             const quorvane::handle<Message_ProgressIndicator>&,
                             const Standard_Boolean theOnlyHeader)
{
  Standard_CLocaleSentry aLocaleSentry;
  std::ifstream aStream(thePath.ToCString(), std::ios::in | std::ios::binary);
  if (!aStream.is_open() || aStream.fail())
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath + "' is not found!", Message_Fail);
    return false;
  }
  if (theOnlyHeader)
    return false;
  std::istringstream aTranslation;
  if (OSD_TextFile::FileEncoding(thePath.ToCString()) != OSD_TextEncoding_Plain)
  {
    // UTF-16 text: the scene reads its UTF-8 translation.
    if (FILE* aText = OSD_TextFile::Open(thePath.ToCString()))
    {
      std::string aData;
      char aBlock[65536];
      for (size_t aNbRead; (aNbRead = std::fread(aBlock, 1, sizeof(aBlock), aText)) > 0;)
        aData.append(aBlock, aNbRead);
      std::fclose(aText);
      aTranslation.str(aData);
    }
  }

  VrmlData_Scene aScene(nullptr);
  aScene.SetLinearScale(myLengthScale);
  aScene.SetVrmlDir(TCollection_ExtendedString(RWMesh_ModelFolder::FolderOf(thePath).ToCString()));
  if (aTranslation.str().empty())
    aScene << aStream;
  else
    aScene << aTranslation;
  TopoDS_Shape aShape;
  VrmlData_DataMapOfShapeAppearance anAppearances;
  aScene.GetShape(aShape, anAppearances);

  if (!aShape.IsNull())
  {
    myNonFinite = MeshData_Tools::NonFiniteReport();
    convertShape(aShape, anAppearances);
    MeshReaderTools::WarnNonFinite("VRML", myNonFinite);
    myRootShapes.Append(aShape);
    if (aScene.Status() == VrmlData_StatusOK)
      return true;
  }
  Message::DefaultMessenger()->Send(TCollection_AsciiString("Error ") + StatusName(int(aScene.Status()))
                                      + " occurred at line " + aScene.GetLineError()
                                      + "\nwhile reading VRML file '" + thePath + "'",
                                    Message_Fail);
  return false;
}

void VrmlReader::convertShape(const TopoDS_Shape& theShape, const VrmlData_DataMapOfShapeAppearance& theAppearances)
{
  if (theShape.ShapeType() == TopAbs_FACE)
  {
    const TopoDS_Face& aFace = TopoDS::Face(theShape);
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation> aTris = BRep_Tool::Triangulation(aFace, aLoc);
    if (!aTris.IsNull() && !aTris->IsKind(QRV_TYPE(MeshData_Data)) && aTris->NbNodes() > 0 && aTris->NbTriangles() > 0)
    {
      quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, false);
      const Standard_Integer aNbNodes = aTris->NbNodes();
      aMesh->myPositions.SetIncrement(aNbNodes);
      for (Standard_Integer i = 1; i <= aNbNodes; ++i)
      {
        const gp_Pnt& aPnt = aTris->Node(i);
        aMesh->myPositions.Append(NCollection_Vec3<float>(float(aPnt.X()), float(aPnt.Y()), float(aPnt.Z())));
      }
      if (aTris->HasNormals())
      {
        aMesh->myNormals.SetIncrement(aNbNodes);
        for (Standard_Integer i = 1; i <= aNbNodes; ++i)
        {
          NCollection_Vec3<Standard_ShortReal> aNormal;
          aTris->Normal(i, aNormal);
          aMesh->myNormals.Append(aNormal);
        }
      }
      aMesh->myElements.SetIncrement(aTris->NbTriangles());
      for (Standard_Integer i = 1; i <= aTris->NbTriangles(); ++i)
      {
        Standard_Integer aN1 = 0, aN2 = 0, aN3 = 0;
        aTris->Triangle(i).Get(aN1, aN2, aN3);
        if (aN1 < 1 || aN1 > aNbNodes || aN2 < 1 || aN2 > aNbNodes || aN3 < 1 || aN3 > aNbNodes)
          continue;
        aMesh->myElements.Append(NCollection_Vec4<int>(aN1 - 1, aN2 - 1, aN3 - 1, -1));
      }
      const MeshData_Tools::NonFiniteReport aReport = MeshData_Tools::RemoveNonFiniteNodes(*aMesh);
      myNonFinite.NbNodes += aReport.NbNodes;
      myNonFinite.NbElements += aReport.NbElements;
      myNonFinite.NbAttributes += aReport.NbAttributes;
      MeshData_Data::UpdateFace(aFace, aMesh);
    }
  }

  const quorvane::handle<VrmlData_Appearance>* anApp = theAppearances.Seek(theShape.TShape());
  if (anApp != nullptr && !anApp->IsNull() && !(*anApp)->Material().IsNull())
  {
    RWMesh_NodeAttributes anAttribs;
    anAttribs.Style.SetColorSurf(Quantity_ColorRGBA((*anApp)->Material()->DiffuseColor(), 1.0f));
    myAttribMap.Bind(theShape, anAttribs);
  }

  for (TopoDS_Iterator aChild(theShape, Standard_True, Standard_False); aChild.More(); aChild.Next())
    convertShape(aChild.Value(), theAppearances);
}
