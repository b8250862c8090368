#include <BRepMesh_Delaun.hxx>

#include <BRepMesh_DelaunCore.hxx>
#include <Standard_ConstructionError.hxx>

namespace
{
  std::vector<Standard_Integer> toArray(const IMeshData::VectorOfInteger& theIndices)
  {
    std::vector<Standard_Integer> anArray;
    anArray.reserve((size_t)theIndices.Length());
    for (IMeshData::VectorOfInteger::Iterator anIt(theIndices); anIt.More(); anIt.Next())
      anArray.push_back(anIt.Value());
    return anArray;
  }
}

BRepMesh_Delaun::BRepMesh_Delaun(const Handle(BRepMesh_DataStructureOfDelaun)& theOldMesh,
                                 IMeshData::VectorOfInteger& theVertexIndices)
: myMeshData(theOldMesh)
{
  const std::vector<Standard_Integer> anIndices = toArray(theVertexIndices);
  perform(anIndices.data(), (Standard_Integer)anIndices.size());
}

BRepMesh_Delaun::BRepMesh_Delaun(const Handle(BRepMesh_DataStructureOfDelaun)& theOldMesh,
                                 const Standard_Integer* theVertexIndices, const Standard_Integer theNbIndices)
: myMeshData(theOldMesh)
{
  perform(theVertexIndices, theNbIndices);
}

BRepMesh_Delaun::~BRepMesh_Delaun() = default;

void BRepMesh_Delaun::addNodes(const Standard_Integer* theVertexIndices, const Standard_Integer theNbIndices,
                               std::vector<Standard_Integer>& theNewNodes)
{
  const Standard_Integer aNbNodes = myMeshData->NbNodes();
  myPointOfNode.resize((size_t)aNbNodes, -1);
  for (Standard_Integer i = 0; i < theNbIndices; ++i)
  {
    const Standard_Integer aNode = theVertexIndices[i];
    if (aNode < 1 || aNode > aNbNodes)
      throw Standard_ConstructionError("BRepMesh_Delaun: node index is out of range");
    if (myPointOfNode[aNode - 1] >= 0)
      continue;
    myPointOfNode[aNode - 1] = (Standard_Integer)(myNodeOfPoint.size() + theNewNodes.size());
    theNewNodes.push_back(aNode);
  }
}

void BRepMesh_Delaun::perform(const Standard_Integer* theVertexIndices, const Standard_Integer theNbIndices)
{
  if (myMeshData.IsNull())
    throw Standard_ConstructionError("BRepMesh_Delaun: no data structure");
  try
  {
    triangulate(theVertexIndices, theNbIndices);
  }
  catch (...)
  {
    // A failed run leaves no half-made result behind.
    myMeshData->ClearDomain();
    myFrontier.Clear();
    throw;
  }
}

void BRepMesh_Delaun::triangulate(const Standard_Integer* theVertexIndices, const Standard_Integer theNbIndices)
{
  if (theNbIndices < 0 || (theNbIndices > 0 && theVertexIndices == nullptr))
    throw Standard_ConstructionError("BRepMesh_Delaun: node index is out of range");

  std::vector<Standard_Integer> aNodes;
  addNodes(theVertexIndices, theNbIndices, aNodes);
  std::vector<BRepMesh_DelaunCore::Point> aPoints;
  aPoints.reserve(aNodes.size());
  for (const Standard_Integer aNode : aNodes)
  {
    const gp_XY& aUV = myMeshData->GetNode(aNode).Coord();
    aPoints.push_back(BRepMesh_DelaunCore::Point{aUV.X(), aUV.Y()});
  }
  myNodeOfPoint = aNodes;

  // Collect the constraints before the structure's links are replaced.
  struct Constraint
  {
    Standard_Integer From, To;
    BRepMesh_DegreeOfFreedom Movability;
  };
  std::vector<Constraint> aConstraints;
  for (Standard_Integer aLinkIt = 1; aLinkIt <= myMeshData->NbLinks(); ++aLinkIt)
  {
    const BRepMesh_Edge& aLink = myMeshData->GetLink(aLinkIt);
    if (aLink.Movability() != BRepMesh_Frontier && aLink.Movability() != BRepMesh_Fixed)
      continue;
    const Standard_Integer aFrom = myPointOfNode[aLink.FirstNode() - 1];
    const Standard_Integer aTo = myPointOfNode[aLink.LastNode() - 1];
    if (aFrom < 0 || aTo < 0)
      throw Standard_ConstructionError("BRepMesh_Delaun: constraint link on a node outside the triangulated set");
    aConstraints.push_back(Constraint{aFrom, aTo, aLink.Movability()});
  }
  myMeshData->ClearDomain();
  myFrontier.Clear();

  myCore.reset(new BRepMesh_DelaunCore(aPoints));
  myCore->Build();
  for (const Constraint& aC : aConstraints)
  {
    const bool isFrontier = aC.Movability == BRepMesh_Frontier;
    myCore->InsertConstraint(aC.From, aC.To,
                             isFrontier ? BRepMesh_DelaunCore::EdgeFlag_FrontierIn : 0,
                             isFrontier ? BRepMesh_DelaunCore::EdgeFlag_FrontierOut : 0);
  }
  exportResult();
}

void BRepMesh_Delaun::InsertVertices(IMeshData::VectorOfInteger& theVertexIndices)
{
  try
  {
    insertVertices(theVertexIndices);
  }
  catch (...)
  {
    myMeshData->ClearDomain();
    myFrontier.Clear();
    throw;
  }
}

void BRepMesh_Delaun::insertVertices(const IMeshData::VectorOfInteger& theVertexIndices)
{
  const std::vector<Standard_Integer> anIndices = toArray(theVertexIndices);
  std::vector<Standard_Integer> aNodes;
  addNodes(anIndices.data(), (Standard_Integer)anIndices.size(), aNodes);
  for (const Standard_Integer aNode : aNodes)
  {
    const gp_XY& aUV = myMeshData->GetNode(aNode).Coord();
    myNodeOfPoint.push_back(aNode);
    myCore->AddPoint(BRepMesh_DelaunCore::Point{aUV.X(), aUV.Y()});
  }
  myMeshData->ClearDomain();
  myFrontier.Clear();
  exportResult();
}

void BRepMesh_Delaun::exportResult()
{
  BRepMesh_DelaunCore::Output& aResult = myExport;
  myCore->Export(aResult);
  const Standard_Integer aNbEdges = (Standard_Integer)aResult.EdgeFlags.size();
  const Standard_Integer aNbTriangles = (Standard_Integer)(aResult.Triangles.size() / 3);
  myMeshData->Reserve(aNbEdges, aNbTriangles);

  // The structure holds no link now, so every edge is new to it.
  const Standard_Integer aFirstLink = myMeshData->NbLinks();
  const uint8_t aFrontierFlags = BRepMesh_DelaunCore::EdgeFlag_FrontierIn | BRepMesh_DelaunCore::EdgeFlag_FrontierOut;
  for (Standard_Integer i = 0; i < aNbEdges; ++i)
  {
    const bool isConstrained = i < aResult.NbConstrained;
    const bool isFrontier = isConstrained && (aResult.EdgeFlags[i] & aFrontierFlags) != 0;
    const BRepMesh_DegreeOfFreedom aMovability =
      isFrontier ? BRepMesh_Frontier : (isConstrained ? BRepMesh_Fixed : BRepMesh_Free);
    const Standard_Integer aLink = myMeshData->appendLink(
      BRepMesh_Edge(myNodeOfPoint[aResult.Edges[2 * i]], myNodeOfPoint[aResult.Edges[2 * i + 1]], aMovability));
    if (isFrontier)
      myFrontier.Add(aLink);
  }
  for (Standard_Integer t = 0; t < aNbTriangles; ++t)
  {
    Standard_Integer aLinks[3];
    Standard_Boolean anOri[3];
    for (int i = 0; i < 3; ++i)
    {
      const int anEdge = aResult.TriangleEdges[3 * t + i];
      aLinks[i] = aFirstLink + std::abs(anEdge);
      anOri[i] = anEdge > 0;
    }
    myMeshData->AddElement(BRepMesh_Triangle(aLinks, anOri, BRepMesh_Free));
  }
}
