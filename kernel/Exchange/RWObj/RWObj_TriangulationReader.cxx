#include <RWObj_TriangulationReader.hxx>

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

Standard_Integer RWObj_TriangulationReader::addNode(const gp_Pnt& thePnt)
{
  myNodes.push_back(thePnt);
  return Standard_Integer(myNodes.size() - 1);
}

void RWObj_TriangulationReader::setNodeNormal(const Standard_Integer theIndex, const Graphic3d_Vec3& theNormal)
{
  if (myNormals.size() <= size_t(theIndex))
    myNormals.resize(size_t(theIndex) + 1, Graphic3d_Vec3(0.0f, 0.0f, 1.0f));
  myNormals[size_t(theIndex)] = theNormal;
}

void RWObj_TriangulationReader::setNodeUV(const Standard_Integer theIndex, const Graphic3d_Vec2& theUV)
{
  if (myNodesUV.size() <= size_t(theIndex))
    myNodesUV.resize(size_t(theIndex) + 1, Graphic3d_Vec2(0.0f, 0.0f));
  myNodesUV[size_t(theIndex)] = theUV;
}

void RWObj_TriangulationReader::addElement(const Standard_Integer theN1, const Standard_Integer theN2,
                                           const Standard_Integer theN3, const Standard_Integer theN4)
{
  myTriangles.push_back(Poly_Triangle(theN1 + 1, theN2 + 1, theN3 + 1));
  if (theN4 >= 0)
    myTriangles.push_back(Poly_Triangle(theN1 + 1, theN3 + 1, theN4 + 1));
}

quorvane::handle<Poly_Triangulation> RWObj_TriangulationReader::GetTriangulation()
{
  quorvane::handle<Poly_Triangulation> aTris;
  if (!myTriangles.empty())
  {
    const Standard_Integer aNbNodes = Standard_Integer(myNodes.size());
    const Standard_Boolean hasNormals = myNormals.size() == myNodes.size();
    const Standard_Boolean hasUV = myNodesUV.size() == myNodes.size();
    aTris = new Poly_Triangulation(aNbNodes, Standard_Integer(myTriangles.size()), hasUV, hasNormals);
    for (Standard_Integer i = 0; i < aNbNodes; ++i)
    {
      aTris->SetNode(i + 1, myNodes[size_t(i)]);
      if (hasNormals)
        aTris->SetNormal(i + 1, NCollection_Vec3<Standard_ShortReal>(myNormals[size_t(i)]));
      if (hasUV)
        aTris->SetUVNode(i + 1, gp_Pnt2d(myNodesUV[size_t(i)].x(), myNodesUV[size_t(i)].y()));
    }
    for (size_t i = 0; i < myTriangles.size(); ++i)
      aTris->SetTriangle(Standard_Integer(i + 1), myTriangles[i]);
  }
  std::vector<gp_Pnt>().swap(myNodes);
  std::vector<Graphic3d_Vec3>().swap(myNormals);
  std::vector<Graphic3d_Vec2>().swap(myNodesUV);
  std::vector<Poly_Triangle>().swap(myTriangles);
  return aTris;
}

Standard_Boolean RWObj_TriangulationReader::addMesh(const RWObj_SubMesh& theMesh, const RWObj_SubMeshReason theReason)
{
  const quorvane::handle<Poly_Triangulation> aTris = GetTriangulation();
  if (!aTris.IsNull() && myToCreateShapes)
  {
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, aTris);
    FaceEntry anEntry;
    anEntry.Shape = aFace;
    anEntry.Name = !theMesh.Group.IsEmpty() ? theMesh.Group : theMesh.Object;
    anEntry.Material = theMesh.Material;
    myObjectFaces.push_back(anEntry);
  }

  if (theReason == RWObj_SubMeshReason_NewObject || theReason == RWObj_SubMeshReason_EndOfFile)
    flushObject(theMesh.Object);
  if (theReason != RWObj_SubMeshReason_EndOfFile)
    return Standard_True;

  myResultShape.Nullify();

  if (myObjects.size() == 1)
  {
    myResultShape = myObjects.front().Shape;
    bindShape(myObjects.front(), Standard_True);
  }
  else if (myObjects.size() > 1)
  {
    myResultShape = bindIntoCompound(myObjects);
    FaceEntry aRootEntry;
    aRootEntry.Shape = myResultShape;
    bindShape(aRootEntry, Standard_True);
  }
  myObjects.clear();
  return Standard_True;
}

void RWObj_TriangulationReader::flushObject(const TCollection_AsciiString& theObjectName)
{
  if (myObjectFaces.empty())
    return;
  if (myObjectFaces.size() == 1)
  {
    FaceEntry anObject = myObjectFaces.front();
    if (!theObjectName.IsEmpty())
      anObject.Name = theObjectName;
    myObjects.push_back(anObject);
  }
  else
  {
    FaceEntry anObject;
    anObject.Shape = bindIntoCompound(myObjectFaces);
    anObject.Name = theObjectName;
    myObjects.push_back(anObject);
  }
  myObjectFaces.clear();
}

TopoDS_Shape RWObj_TriangulationReader::bindIntoCompound(const std::vector<FaceEntry>& theEntries)
{
  TopoDS_Compound aCompound;
  BRep_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (const FaceEntry& anEntry : theEntries)
  {
    aBuilder.Add(aCompound, anEntry.Shape);
    bindShape(anEntry, Standard_False);
  }
  return aCompound;
}

void RWObj_TriangulationReader::bindShape(const FaceEntry& theEntry, const Standard_Boolean theIsRoot)
{
  if (myShapeReceiver == nullptr)
    return;
  const RWObj_Material* aMaterial = theEntry.Material.IsEmpty() ? nullptr : myMaterials.Seek(theEntry.Material);
  myShapeReceiver->BindNamedShape(theEntry.Shape, theEntry.Name, aMaterial, theIsRoot);
}
