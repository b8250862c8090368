#include <obj/ObjReader.h>

#include <MeshData_Tools.h>
#include <common/MeshReaderTools.h>
#include <UnitsTools.h>

#include <Bnd_Box.hxx>
#include <MeshData_Data.h>
#include <RWObj_TriangulationReader.hxx>
#include <TCollection_HAsciiString.hxx>

namespace
{
  //! Puts nodes and elements straight into a MeshData_Data per sub-mesh, so
  //! the kernel reader's own vectors stay empty and quadrangles stay whole.
  class ObjMeshDataReader : public RWObj_TriangulationReader
  {
    QRV_DEFINE_RTTI(ObjMeshDataReader, RWObj_TriangulationReader)
  public:
    ObjMeshDataReader() : myMesh(new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, false)) {}

  protected:
    gp_Pnt getNode(const Standard_Integer theIndex) const override
    {
      const NCollection_Vec3<float>& aPos = myMesh->myPositions.Value(theIndex);
      return gp_Pnt(aPos.x(), aPos.y(), aPos.z());
    }

    Standard_Integer addNode(const gp_Pnt& thePnt) override
    {
      myMesh->myPositions.Append(NCollection_Vec3<float>(float(thePnt.X()), float(thePnt.Y()), float(thePnt.Z())));
      return myMesh->myPositions.Length() - 1;
    }

    void setNodeNormal(const Standard_Integer theIndex, const Graphic3d_Vec3& theNormal) override
    {
      myMesh->myNormals.SetValue(theIndex, theNormal);
    }

    void setNodeUV(const Standard_Integer theIndex, const Graphic3d_Vec2& theUV) override
    {
      myMesh->myUVs.SetValue(theIndex, theUV);
    }

    void addElement(const Standard_Integer theN1, const Standard_Integer theN2, const Standard_Integer theN3,
                    const Standard_Integer theN4) override
    {
      myMesh->myElements.Append(NCollection_Vec4<int>(theN1, theN2, theN3, theN4));
    }

  public:
    quorvane::handle<Poly_Triangulation> GetTriangulation() override
    {
      quorvane::handle<MeshData_Data> aMesh = myMesh;
      myMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, false);
      const MeshData_Tools::NonFiniteReport aReport = MeshData_Tools::RemoveNonFiniteNodes(*aMesh);
      myNonFinite.NbNodes += aReport.NbNodes;
      myNonFinite.NbElements += aReport.NbElements;
      myNonFinite.NbAttributes += aReport.NbAttributes;
      if (aMesh->myElements.IsEmpty())
        return quorvane::handle<Poly_Triangulation>();
      Bnd_Box aBox;
      for (NCollection_Vector<NCollection_Vec3<float>>::Iterator aPos(aMesh->myPositions); aPos.More(); aPos.Next())
        aBox.Add(gp_Pnt(aPos.Value().x(), aPos.Value().y(), aPos.Value().z()));
      aMesh->SetPolyTriAsBoundingBox(aBox);
      return aMesh;
    }

    //! What the sub-meshes taken so far dropped and reset.
    const MeshData_Tools::NonFiniteReport& NonFinite() const { return myNonFinite; }

  private:
    quorvane::handle<MeshData_Data> myMesh;
    MeshData_Tools::NonFiniteReport myNonFinite;
  };
}

void ObjReader::StaticInit()
{
  UnitsTools::DefineStaticUnitsOption("XOBJ", "read.obj.unit", LengthUnit_MM);
  UnitsTools::DefineStaticCoordSystemOption("XOBJ", "read.obj.cs1", RWMesh_CoordinateSystem_Yup);
}

ObjReader::ObjReader()
{
  const LengthUnit aUnit = UnitsTools::StaticOptionUnits("read.obj.unit");
  myCoordSysConverter.SetInputLengthUnit(aUnit == LengthUnit_UNDEFINED ? -1.0
                                                                       : UnitsTools::UnitsScaleFactor(aUnit, LengthUnit_M));
  myCoordSysConverter.SetInputCoordinateSystem(UnitsTools::StaticOptionCoordSystem("read.obj.cs1"));
}

bool ObjReader::performMesh(const TCollection_AsciiString& thePath,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress,
                            const Standard_Boolean theToProbe)
{
  quorvane::handle<ObjMeshDataReader> aReader = new ObjMeshDataReader();
  aReader->SetSinglePrecision(Standard_True);
  aReader->SetShapeReceiver(this);
  aReader->SetCreateShapes(Standard_True);
  aReader->SetTransformation(myCoordSysConverter);
  // A limit of 0 or less means no check (-1 is what the factory passes).
  aReader->SetMemoryLimit(myMemoryLimitMiB <= 0 ? Standard_Size(-1)
                                                : Standard_Size(std::int64_t(myMemoryLimitMiB) * 1048576));
  const bool isDone = aReader->read(thePath, theProgress, theToProbe) == Standard_True;
  MeshReaderTools::WarnNonFinite("OBJ", aReader->NonFinite());

  if (!aReader->FileComments().IsEmpty())
  {
    myMetadata.Add("Comments", aReader->FileComments());
    if (!myFileProps.IsNull())
      myFileProps->AppendToProperty(FileProperty::THE_COMMENTS_ID, aReader->FileComments(), "\n");
  }
  for (Standard_Integer i = 1; i <= aReader->ExternalFiles().Extent(); ++i)
    myExternalFiles.Add(aReader->ExternalFiles().FindKey(i));
  return isDone;
}

void ObjReader::BindNamedShape(const TopoDS_Shape& theShape, const TCollection_AsciiString& theName,
                               const RWObj_Material* theMaterial, const Standard_Boolean theIsRootShape)
{
  if (theShape.IsNull())
    return;

  RWMesh_NodeAttributes anAttribs;
  anAttribs.Name = theName;
  if (theMaterial != nullptr)
  {
    quorvane::handle<XCAFDoc_VisMaterial> aVisMat;
    if (!myMaterials.Find(theMaterial->Name, aVisMat))
    {
      XCAFDoc_VisMaterialCommon aCommon;
      aCommon.IsDefined = Standard_True;
      aCommon.AmbientColor = theMaterial->AmbientColor;
      aCommon.DiffuseColor = theMaterial->DiffuseColor;
      aCommon.SpecularColor = theMaterial->SpecularColor;
      aCommon.Shininess = theMaterial->Shininess;
      aCommon.Transparency = theMaterial->Transparency;
      if (!theMaterial->DiffuseTexture.IsEmpty())
        aCommon.DiffuseTexture = new Image_Texture(theMaterial->DiffuseTexture);
      aVisMat = new XCAFDoc_VisMaterial();
      aVisMat->SetCommonMaterial(aCommon);
      aVisMat->SetRawName(new TCollection_HAsciiString(theMaterial->Name));
      myMaterials.Bind(theMaterial->Name, aVisMat);
    }
    anAttribs.Style.SetMaterial(aVisMat);
  }
  myAttribMap.Bind(theShape, anAttribs);
  if (theIsRootShape)
    myRootShapes.Append(theShape);
}
