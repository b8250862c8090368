// Scans over the meshes and materials of the whole document.
#include <ZelDocument.h>

#include <ZelDocumentExplorer.h>
#include <ZelExportFaceIterator.h>

#include <MeshData_TextureMapProperty.h>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <NCollection_Map.hxx>
#include <TShort_HArray1OfShortReal.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <string>

namespace
{
  //! One entry per distinct quantity: same identifier and same time step.
  struct PropFilterKey
  {
    quorvane::handle<MeshData_ScalarProperty> Property;

    static Standard_Integer HashCode(const PropFilterKey& theKey, const Standard_Integer theUpperBound)
    {
      return TCollection_AsciiString::HashCode(theKey.Property->myId, theUpperBound);
    }
    static Standard_Boolean IsEqual(const PropFilterKey& theKey1, const PropFilterKey& theKey2)
    {
      return theKey1.Property->myId == theKey2.Property->myId
          && theKey1.Property->myTimeStep == theKey2.Property->myTimeStep;
    }
  };

  void collectDistinct(const NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>& theFrom,
                       NCollection_Map<PropFilterKey, PropFilterKey>& theSeen, ZelDocument::PropertyList& theTo)
  {
    for (NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>::Iterator anIt(theFrom); anIt.More();
         anIt.Next())
    {
      if (!anIt.Value().IsNull() && theSeen.Add(PropFilterKey{anIt.Value()}))
        theTo.Append(anIt.Value());
    }
  }

  //! Calls theFunctor(face iterator) for every face of every part that carries a mesh container.
  template <class Functor>
  void forEachMeshFace(const quorvane::handle<TDocStd_Document>& theDoc, const TDF_LabelSequence& theRoots,
                       Functor&& theFunctor)
  {
    const CafShapeStyle aDefStyle;
    for (ZelDocumentExplorer aDocIt(theDoc, theRoots, ZelDocumentExplorer::OnlyLeafNodes, aDefStyle); aDocIt.More();
         aDocIt.Next())
    {
      const ZelDocumentNode& aNode = aDocIt.Current();
      for (ZelExportFaceIterator aFaceIt(aNode.RefLabel, aNode.Location, false, aDefStyle); aFaceIt.More();
           aFaceIt.Next())
      {
        if (!aFaceIt.MeshData().IsNull())
          theFunctor(aFaceIt);
      }
    }
  }

  //! Triangles only, quadrangles split along their 0-2 diagonal, 1-based nodes.
  quorvane::handle<Poly_Triangulation> toPolyTriangulation(const MeshData_Data& theMesh, const int theNbTris)
  {
    const int aNbNodes = theMesh.myPositions.Length();
    quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(aNbNodes, theNbTris, false);
    for (int aNode = 0; aNode < aNbNodes; ++aNode)
    {
      const NCollection_Vec3<float>& aPos = theMesh.myPositions.Value(aNode);
      aTri->SetNode(aNode + 1, gp_Pnt(aPos.x(), aPos.y(), aPos.z()));
    }
    if (theMesh.IsPerNode(theMesh.myNormals))
    {
      quorvane::handle<TShort_HArray1OfShortReal> aNormals = new TShort_HArray1OfShortReal(1, aNbNodes * 3);
      for (int aNode = 0; aNode < aNbNodes; ++aNode)
      {
        const NCollection_Vec3<float>& aNorm = theMesh.myNormals.Value(aNode);
        aNormals->SetValue(aNode * 3 + 1, aNorm.x());
        aNormals->SetValue(aNode * 3 + 2, aNorm.y());
        aNormals->SetValue(aNode * 3 + 3, aNorm.z());
      }
      aTri->SetNormals(aNormals);
    }
    int aTriIndex = 1;
    for (MeshData_DataVector<NCollection_Vec4<int>>::Iterator anIt(theMesh.myElements); anIt.More(); anIt.Next())
    {
      const NCollection_Vec4<int>& anElem = anIt.Value();
      aTri->SetTriangle(aTriIndex++, Poly_Triangle(anElem[0] + 1, anElem[1] + 1, anElem[2] + 1));
      if (anElem[3] != -1)
        aTri->SetTriangle(aTriIndex++, Poly_Triangle(anElem[0] + 1, anElem[2] + 1, anElem[3] + 1));
    }
    return aTri;
  }
}

bool ZelDocument::IsMeshShape(const TDF_Label& theLabel, TopoDS_Shape& theShape,
                              quorvane::handle<MeshData_Data>& theMesh)
{
  theMesh.Nullify();
  if (!XCAFDoc_ShapeTool::GetShape(theLabel, theShape) || theShape.IsNull())
    return false;
  TopExp_Explorer aFaceIt(theShape, TopAbs_FACE);
  if (!aFaceIt.More())
    return false;
  TopLoc_Location aLoc;
  theMesh = quorvane::handle<MeshData_Data>::DownCast(BRep_Tool::Triangulation(TopoDS::Face(aFaceIt.Current()), aLoc));
  return !theMesh.IsNull();
}

void ZelDocument::SetMeshData()
{
  myTextureMapProps.Clear();
  myNodalProps.Clear();
  myElementalProps.Clear();
  myHasMeshData = false;
  myHasColorsOrTextures = false;
  myHasTextures = false;
  myHasPbrMaterials = false;
  myHasNodeColors = false;
  if (myDoc.IsNull())
    return;

  const TDF_LabelSequence aFreeShapes = FreeShapes();
  if (aFreeShapes.IsEmpty())
    return;

  NCollection_Map<PropFilterKey, PropFilterKey> aSeen;
  // Instances count once each, so the totals of a large assembly may pass 2^31.
  long long aNbNodes = 0;
  long long aNbElems = 0;
  forEachMeshFace(myDoc, aFreeShapes, [&](const ZelExportFaceIterator& theFace) {
    MeshData_Data& aMesh = *theFace.MeshData();
    if (aMesh.myElements.IsEmpty())
      aMesh.InitFreeNodes();
    myHasMeshData = true;
    if (!myHasNodeColors)
      myHasNodeColors = !aMesh.myColors.IsEmpty() && aMesh.myColors.Length() == aMesh.myPositions.Length();
    aNbNodes += aMesh.myPositions.Length();
    aNbElems += aMesh.myElements.Length();
    collectDistinct(aMesh.myNodalQuantities, aSeen, myNodalProps);
    collectDistinct(aMesh.myElementalQuantities, aSeen, myElementalProps);
  });

  myFileProps->SetValue(FileProperty::THE_MESH_NB_NODES_ID, TCollection_AsciiString(std::to_string(aNbNodes)));
  myFileProps->SetValue(FileProperty::THE_MESH_NB_ELEMS_ID, TCollection_AsciiString(std::to_string(aNbElems)));
  CollectMaterialFlags();
}

void ZelDocument::CollectMaterialFlags()
{
  enum
  {
    Bit_BaseColor = 1,
    Bit_Emissive = 2,
    Bit_Occlusion = 4,
    Bit_Normal = 8,
    Bit_MetalRoughness = 16,
    Bit_All = 31
  };

  myHasTextures = false;
  myHasPbrMaterials = false;
  int aBits = 0;
  if (!myDoc.IsNull())
  {
    TDF_LabelSequence aMaterials;
    XCAFDoc_DocumentTool::VisMaterialTool(myDoc->Main())->GetMaterials(aMaterials);
    for (TDF_LabelSequence::Iterator anIt(aMaterials); anIt.More() && aBits != Bit_All; anIt.Next())
    {
      const quorvane::handle<XCAFDoc_VisMaterial> aMat = XCAFDoc_VisMaterialTool::GetMaterial(anIt.Value());
      if (aMat.IsNull())
        continue;
      if (aMat->HasPbrMaterial())
      {
        const XCAFDoc_VisMaterialPBR& aPbr = aMat->PbrMaterial();
        myHasPbrMaterials = true;
        aBits |= aPbr.BaseColorTexture.IsNull() ? 0 : Bit_BaseColor;
        aBits |= aPbr.EmissiveTexture.IsNull() ? 0 : Bit_Emissive;
        aBits |= aPbr.OcclusionTexture.IsNull() ? 0 : Bit_Occlusion;
        aBits |= aPbr.NormalTexture.IsNull() ? 0 : Bit_Normal;
        aBits |= aPbr.MetallicRoughnessTexture.IsNull() ? 0 : Bit_MetalRoughness;
      }
      else if (!aMat->CommonMaterial().DiffuseTexture.IsNull())
      {
        aBits |= Bit_BaseColor;
      }
    }
  }

  myHasTextures = aBits != 0;
  myHasColorsOrTextures = aBits != 0 ? true : myHasNodeColors;

  auto addKind = [this](const MeshData_TextureMapProperty::Filter theFilter) {
    const TCollection_AsciiString anId = MeshData_TextureMapProperty::FilterId(theFilter);
    for (PropertyList::Iterator anIt(myTextureMapProps); anIt.More(); anIt.Next())
    {
      if (anIt.Value()->myId == anId)
        return;
    }
    myTextureMapProps.Append(new MeshData_TextureMapProperty(theFilter));
  };
  // The colour map alone is what the plain display shows already.
  if ((aBits & Bit_BaseColor) != 0 && aBits >= 2)
    addKind(MeshData_TextureMapProperty::Filter_Color);
  if ((aBits & Bit_Emissive) != 0)
    addKind(MeshData_TextureMapProperty::Filter_Emissive);
  if ((aBits & Bit_Occlusion) != 0)
    addKind(MeshData_TextureMapProperty::Filter_Occlusion);
  if ((aBits & Bit_Normal) != 0)
  {
    addKind(MeshData_TextureMapProperty::Filter_Normal);
    addKind(MeshData_TextureMapProperty::Filter_NormalRGB);
  }
  if ((aBits & Bit_MetalRoughness) != 0)
  {
    addKind(MeshData_TextureMapProperty::Filter_MetalRoughness);
    addKind(MeshData_TextureMapProperty::Filter_MetalRoughnessRGB);
  }
}

void ZelDocument::MeshDataToPolyTriangulation()
{
  if (myDoc.IsNull())
    return;
  const TDF_LabelSequence aFreeShapes = FreeShapes();
  const BRep_Builder aBuilder;
  // Only faces that still carry a container are visited, which makes a second
  // run change nothing. The kernel arrays of a container hold its box proxy (8
  // nodes, 1 triangle), so comparing counts with them would leave an 8-node,
  // 1-triangle mesh unconverted.
  forEachMeshFace(myDoc, aFreeShapes, [&](const ZelExportFaceIterator& theFace) {
    const MeshData_Data& aMesh = *theFace.MeshData();
    if (aMesh.myPositions.Length() < 3 || aMesh.myElements.IsEmpty())
    {
      aBuilder.UpdateFace(theFace.Face(), quorvane::handle<Poly_Triangulation>());
      return;
    }
    int aNbTris = 0, aNbQuads = 0;
    aMesh.NbElements(aNbTris, aNbQuads);
    aBuilder.UpdateFace(theFace.Face(), toPolyTriangulation(aMesh, 2 * aNbQuads + aNbTris));
  });
}
