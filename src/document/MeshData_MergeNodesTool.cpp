#include <MeshData_MergeNodesTool.h>

#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <NCollection_IncAllocator.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <climits>
#include <utility>

namespace
{
  const Standard_Size THE_MAP_BLOCK_SIZE = 24600;
  // Prime bucket count used when no element estimate is known, so that a
  // streamed file of unknown size rarely rehashes.
  const Standard_Integer THE_DEFAULT_BUCKETS = 995329;

  Standard_Integer bucketHint(const MeshData_MergeSmoothAngle theSelected, const MeshData_MergeSmoothAngle theMode,
                              const Standard_Integer theNbElemsExpected)
  {
    if (theSelected != theMode)
      return 1;
    return theNbElemsExpected >= 1 ? 2 * theNbElemsExpected : THE_DEFAULT_BUCKETS;
  }

  //! Calls theFunc(triangulation, container or null) for every face of theShape that has a mesh.
  template <class Func>
  void forEachFaceMesh(const TopoDS_Shape& theShape, const Func& theFunc)
  {
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc);
      if (!aTris.IsNull())
        theFunc(*aTris, dynamic_cast<const MeshData_Data*>(aTris.get()));
    }
  }

  quorvane::handle<NCollection_IncAllocator> newMapAllocator()
  {
    return new NCollection_IncAllocator(THE_MAP_BLOCK_SIZE);
  }
}

MeshData_MergeNodesTool::MeshData_MergeNodesTool(MeshData_Data* theMesh,
                                                 const MeshData_MergeSmoothAngle theSmoothAngle,
                                                 const Standard_Integer theNbElemsExpected)
: myMesh(theMesh),
  myTriIndices(0, 0, 0, -1),
  myNbNodes(0),
  myNbElemsExpected(theNbElemsExpected),
  myUnitFactor(1.0),
  myMemoryLimit(~uint64_t(0)),
  myNodeMap20(bucketHint(theSmoothAngle, MeshData_MergeSmoothAngle_20, theNbElemsExpected), newMapAllocator()),
  myNodeMap45(bucketHint(theSmoothAngle, MeshData_MergeSmoothAngle_45, theNbElemsExpected), newMapAllocator()),
  myNodeMap60(bucketHint(theSmoothAngle, MeshData_MergeSmoothAngle_60, theNbElemsExpected), newMapAllocator()),
  myNodeMapPos(bucketHint(theSmoothAngle, MeshData_MergeSmoothAngle_Any, theNbElemsExpected), newMapAllocator()),
  mySmoothAngle(theSmoothAngle)
{
  // The kernel maps take the constructor's bucket count as a hint only, so
  // the selected map is sized here. Past a million buckets a bigger table
  // costs more in cache misses than the rehashes it saves (measured on a
  // 2,000,000-triangle soup), so larger loads let the map grow.
  const Standard_Integer aHint =
    std::min(bucketHint(theSmoothAngle, theSmoothAngle, theNbElemsExpected), THE_DEFAULT_BUCKETS);
  switch (theSmoothAngle)
  {
    case MeshData_MergeSmoothAngle_20: myNodeMap20.ReSize(aHint); break;
    case MeshData_MergeSmoothAngle_45: myNodeMap45.ReSize(aHint); break;
    case MeshData_MergeSmoothAngle_60: myNodeMap60.ReSize(aHint); break;
    case MeshData_MergeSmoothAngle_Any: myNodeMapPos.ReSize(aHint); break;
    default: break;
  }
}

int MeshData_MergeNodesTool::addNode(const NCollection_Vec3<float>& thePos)
{
  myMesh->myPositions.Append(NCollection_Vec3<float>(float(double(thePos.x()) * myUnitFactor),
                                                     float(double(thePos.y()) * myUnitFactor),
                                                     float(double(thePos.z()) * myUnitFactor)));
  return myNbNodes++;
}

template <class MapT, class KeyT>
int MeshData_MergeNodesTool::findOrAddNode(MapT& theMap, const KeyT& theKey, const NCollection_Vec3<float>& thePos)
{
  if (const int* anIndex = theMap.Seek(theKey))
    return *anIndex;
  const int aNew = addNode(thePos);
  theMap.Bind(theKey, aNew);
  return aNew;
}

template <class MapT>
void MeshData_MergeNodesTool::mergeByNormal(MapT& theMap)
{
  const NCollection_Vec3<float> aNormal =
    NCollection_Vec3<float>::Cross(myTriNodes[1] - myTriNodes[0], myTriNodes[2] - myTriNodes[0]);
  const float aLength = aNormal.Modulus();
  // A degenerate facet keeps the zero normal: its dot product with any
  // normal is 0, so its corners always become new nodes.
  myTriNormal = aLength != 0.0f ? aNormal / aLength : aNormal;
  for (int aCorner = 0; aCorner < 3; ++aCorner)
    myTriIndices[aCorner] = findOrAddNode(theMap, Vec3AndNormal(myTriNodes[aCorner], myTriNormal), myTriNodes[aCorner]);
}

bool MeshData_MergeNodesTool::pushTriangle()
{
  const uint64_t aNbElems = uint64_t(myMesh->myElements.Length());
  if ((aNbElems + uint64_t(myNbNodes)) * THE_BYTES_PER_ITEM >= myMemoryLimit)
  {
    const Standard_Integer aNbElemsShown = std::max(myNbElemsExpected, myMesh->myElements.Length());
    const TCollection_AsciiString aText = TCollection_AsciiString("STL file contains more than ") + aNbElemsShown
                                        + " elements and " + myNbNodes + " vertices"
                                        + "\nwhich does not fit into "
                                        + TCollection_AsciiString(std::to_string(myMemoryLimit >> 20))
                                        + " MiB limit." + "\nMesh data will be truncated!";
    Message::DefaultMessenger()->Send(aText, Message_Fail);
    return false;
  }

  switch (mySmoothAngle)
  {
    case MeshData_MergeSmoothAngle_NoMerge:
      for (int aCorner = 0; aCorner < 3; ++aCorner)
        myTriIndices[aCorner] = addNode(myTriNodes[aCorner]);
      break;
    case MeshData_MergeSmoothAngle_20:
      mergeByNormal(myNodeMap20);
      break;
    case MeshData_MergeSmoothAngle_45:
      mergeByNormal(myNodeMap45);
      break;
    case MeshData_MergeSmoothAngle_60:
      mergeByNormal(myNodeMap60);
      break;
    case MeshData_MergeSmoothAngle_Any:
      for (int aCorner = 0; aCorner < 3; ++aCorner)
        myTriIndices[aCorner] = findOrAddNode(myNodeMapPos, myTriNodes[aCorner], myTriNodes[aCorner]);
      break;
    default:
      // An unknown mode keeps the indices of the previous triangle.
      break;
  }
  myTriIndices[3] = -1;
  myMesh->myElements.Append(myTriIndices);
  return true;
}

quorvane::handle<MeshData_Data> MeshData_MergeNodesTool::MergeNodes(const TopoDS_Shape& theShape,
                                                                   const MeshData_MergeSmoothAngle theSmoothAngle,
                                                                   const bool theToForce)
{
  // Counted wide: many faces may add up past the range of one mesh.
  int64_t aNbNodesWide = 0;
  int64_t aNbElemsWide = 0;
  forEachFaceMesh(theShape, [&](const Poly_Triangulation& theTris, const MeshData_Data* theMesh)
  {
    if (theMesh != nullptr)
    {
      Standard_Integer aNbTris = 0, aNbQuads = 0;
      theMesh->NbElements(aNbTris, aNbQuads);
      aNbNodesWide += theMesh->myPositions.Length();
      aNbElemsWide += int64_t(aNbTris) + 2 * int64_t(aNbQuads);
    }
    else
    {
      aNbNodesWide += theTris.NbNodes();
      aNbElemsWide += theTris.NbTriangles();
    }
  });
  if (aNbNodesWide < 3 || aNbElemsWide < 1)
    return quorvane::handle<MeshData_Data>();
  if (aNbNodesWide > INT_MAX || 3 * aNbElemsWide > INT_MAX)
  {
    Message::DefaultMessenger()->Send("Merging nodes: the meshes are too large to be joined into one", Message_Fail);
    return quorvane::handle<MeshData_Data>();
  }
  const Standard_Integer aNbNodes = Standard_Integer(aNbNodesWide);
  const Standard_Integer aNbElems = Standard_Integer(aNbElemsWide);

  quorvane::handle<MeshData_Data> aResult = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, false);
  aResult->myPositions.Clear();
  aResult->myPositions.SetIncrement(aNbNodes);
  aResult->myElements.Clear();
  aResult->myElements.SetIncrement(aNbElems);
  MeshData_MergeNodesTool aTool(aResult.get(), theSmoothAngle, aNbElems);

  const auto pushCorners = [&aTool](const NCollection_Vec3<float>& theA, const NCollection_Vec3<float>& theB,
                                    const NCollection_Vec3<float>& theC)
  {
    aTool.myTriNodes[0] = theA;
    aTool.myTriNodes[1] = theB;
    aTool.myTriNodes[2] = theC;
    aTool.pushTriangle();
  };
  const auto toFloat = [](const gp_Pnt& thePnt)
  { return NCollection_Vec3<float>(float(thePnt.X()), float(thePnt.Y()), float(thePnt.Z())); };

  forEachFaceMesh(theShape, [&](const Poly_Triangulation& theTris, const MeshData_Data* theMesh)
  {
    if (theMesh != nullptr)
    {
      const MeshData_DataVector<NCollection_Vec3<float>>& aPos = theMesh->myPositions;
      for (const NCollection_Vec4<int>& anElem : theMesh->myElements)
      {
        pushCorners(aPos.Value(anElem[0]), aPos.Value(anElem[1]), aPos.Value(anElem[2]));
        if (anElem[3] != -1)
          pushCorners(aPos.Value(anElem[0]), aPos.Value(anElem[2]), aPos.Value(anElem[3]));
      }
      return;
    }
    for (Standard_Integer aTriIter = theTris.Triangles().Lower(); aTriIter <= theTris.Triangles().Upper(); ++aTriIter)
    {
      Standard_Integer n1 = 0, n2 = 0, n3 = 0;
      theTris.Triangle(aTriIter).Get(n1, n2, n3);
      pushCorners(toFloat(theTris.Node(n1)), toFloat(theTris.Node(n2)), toFloat(theTris.Node(n3)));
    }
  });

  if (!theToForce && aResult->myPositions.Length() == aNbNodes && aResult->myElements.Length() == aNbElems)
    return quorvane::handle<MeshData_Data>();

  // The node block was sized for the unmerged count; merged nodes move to
  // one block of their own size so the result does not keep the slack.
  const Standard_Integer aNbMerged = aResult->myPositions.Length();
  if (aNbMerged > 0 && aNbMerged < aNbNodes)
  {
    MeshData_DataVector<NCollection_Vec3<float>> aCompact(aNbMerged, aResult->myPositions.Allocator());
    for (const NCollection_Vec3<float>& aPos : aResult->myPositions)
      aCompact.Append(aPos);
    aResult->myPositions = std::move(aCompact);
  }
  return aResult;
}
