#include <ply/PlyReaderContext.h>

#include <MeshData_Tools.h>

#include <Message.hxx>
#include <NCollection_Array1.hxx>

#include <cmath>
#include <limits>

namespace
{
  // Progress is reported per batch: a call per vertex would cost more than the vertex.
  const int THE_PROGRESS_BATCH = 4096;

  PlyReaderContext& contextOf(p_ply_argument theArg, long& theIData)
  {
    void* aData = nullptr;
    ply_get_argument_user_data(theArg, &aData, &theIData);
    return *static_cast<PlyReaderContext*>(aData);
  }

  int truncateToInt(const double theValue)
  {
    if (!(theValue > double(std::numeric_limits<int>::min())))
      return std::numeric_limits<int>::min();
    if (theValue >= double(std::numeric_limits<int>::max()))
      return std::numeric_limits<int>::max();
    return int(theValue);
  }

  unsigned char toByte(const double theValue)
  {
    return theValue >= 0.0 && theValue <= 255.0 ? (unsigned char)(theValue) : (unsigned char)(0);
  }

  //! Appends theValue and widens the quantity's range by it when it is a number.
  void appendQuantityValue(MeshData_ScalarProperty& theQuantity, const float theValue)
  {
    theQuantity.myValues.Append(theValue);
    if (std::isnan(theValue))
      return;
    if (!theQuantity.HasRange())
      theQuantity.myMinValue = theQuantity.myMaxValue = theValue;
    else
    {
      theQuantity.myMinValue = Min(theQuantity.myMinValue, double(theValue));
      theQuantity.myMaxValue = Max(theQuantity.myMaxValue, double(theValue));
    }
  }
}

PlyReaderContext::PlyReaderContext(MeshData_Data* theMesh, const RWMesh_CoordinateSystemConverter& theConverter)
: myPly(nullptr),
  myMesh(theMesh),
  myConverter(theConverter),
  myNbVertices(0),
  myNbFaces(0),
  myNbSplitPolygons(0),
  myX(0.0), myY(0.0), myZ(0.0),
  myNX(0.0), myNY(0.0), myNZ(0.0),
  myS(0.0f), myT(0.0f),
  myColor(255, 255, 255, 255),
  myCorners(10, -1),
  myNbCorners(0),
  myIsFaceAdded(false),
  myNbPendingSteps(0)
{
}

PlyReaderContext::~PlyReaderContext()
{
  Close();
  myElementScope.reset();
  myVertexScope.reset();
  myOuterScope.reset();
}

void PlyReaderContext::Close()
{
  if (myPly != nullptr)
  {
    ply_close(myPly);
    myPly = nullptr;
  }
}

void PlyReaderContext::StartProgress(const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  myProgress = theProgress;
  myOuterScope.reset(new Message_ProgressSentry(myProgress, "Loading PLY file", 0.0, myNbFaces != 0 ? 2.0 : 1.0, 1.0));
  myVertexScope.reset(new Message_ProgressSentry(myProgress, "Reading vertices", 0.0, double(myNbVertices), 1.0));
}

void PlyReaderContext::FinishProgress()
{
  myElementScope.reset();
  myVertexScope.reset();
  if (myOuterScope)
    myOuterScope->Next();
}

void PlyReaderContext::FlushMessages() const
{
  if (myNbSplitPolygons > 0)
    Message::DefaultMessenger()->Send(TCollection_AsciiString("PLY reader, ") + myNbSplitPolygons
                                        + " polygon(s) have been split into triangles",
                                      Message_Warning);
}

void PlyReaderContext::plyErrorCallback(p_ply thePly, const char* theMessage)
{
  void* aPath = nullptr;
  if (thePly != nullptr)
    ply_get_ply_user_data(thePly, &aPath, nullptr);
  SendError(aPath != nullptr ? static_cast<const char*>(aPath) : "", theMessage);
}

void PlyReaderContext::SendError(const char* thePath, const char* theMessage)
{
  Message::DefaultMessenger()->Send(TCollection_AsciiString("PLY reader error: ") + theMessage + "\n"
                                      + "while reading file '" + thePath + "'",
                                    Message_Fail);
}

void PlyReaderContext::completeVertex()
{
  // Positions that are not finite are dropped with their elements after the read.
  gp_XYZ aPos(myX, myY, myZ);
  myConverter.TransformPosition(aPos);
  myMesh->myPositions.Append(NCollection_Vec3<float>(float(aPos.X()), float(aPos.Y()), float(aPos.Z())));
}

int PlyReaderContext::pushVertexX(p_ply_argument theArg)
{
  long anIData = 0;
  PlyReaderContext& aCtx = contextOf(theArg, anIData);
  aCtx.myX = ply_get_argument_value(theArg);
  if (++aCtx.myNbPendingSteps < THE_PROGRESS_BATCH)
    return 1;
  if (aCtx.myVertexScope)
    aCtx.myVertexScope->Next(double(aCtx.myNbPendingSteps));
  aCtx.myNbPendingSteps = 0;
  return !aCtx.myProgress.IsNull() && aCtx.myProgress->UserBreak() ? 0 : 1;
}

int PlyReaderContext::pushVertexY(p_ply_argument theArg)
{
  long anIData = 0;
  PlyReaderContext& aCtx = contextOf(theArg, anIData);
  aCtx.myY = ply_get_argument_value(theArg);
  if (anIData == 1)
  {
    aCtx.myZ = 0.0;
    aCtx.completeVertex();
  }
  return 1;
}

int PlyReaderContext::pushVertexZ(p_ply_argument theArg)
{
  long anIData = 0;
  PlyReaderContext& aCtx = contextOf(theArg, anIData);
  aCtx.myZ = ply_get_argument_value(theArg);
  if (anIData == 1)
    aCtx.completeVertex();
  return 1;
}

int PlyReaderContext::pushNormalX(p_ply_argument theArg)
{
  long anIData = 0;
  contextOf(theArg, anIData).myNX = ply_get_argument_value(theArg);
  return 1;
}

int PlyReaderContext::pushNormalY(p_ply_argument theArg)
{
  long anIData = 0;
  contextOf(theArg, anIData).myNY = ply_get_argument_value(theArg);
  return 1;
}

int PlyReaderContext::pushNormalZ(p_ply_argument theArg)
{
  long anIData = 0;
  PlyReaderContext& aCtx = contextOf(theArg, anIData);
  aCtx.myNZ = ply_get_argument_value(theArg);
  aCtx.myMesh->myNormals.Append(NCollection_Vec3<float>(float(aCtx.myNX), float(aCtx.myNY), float(aCtx.myNZ)));
  return 1;
}

int PlyReaderContext::pushVertexRed(p_ply_argument theArg)
{
  long anIData = 0;
  contextOf(theArg, anIData).myColor.r() = toByte(ply_get_argument_value(theArg));
  return 1;
}

int PlyReaderContext::pushVertexGreen(p_ply_argument theArg)
{
  long anIData = 0;
  contextOf(theArg, anIData).myColor.g() = toByte(ply_get_argument_value(theArg));
  return 1;
}

int PlyReaderContext::pushVertexBlue(p_ply_argument theArg)
{
  long anIData = 0;
  PlyReaderContext& aCtx = contextOf(theArg, anIData);
  aCtx.myColor.b() = toByte(ply_get_argument_value(theArg));
  if (anIData == 1)
    aCtx.myMesh->myColors.Append(aCtx.myColor);
  return 1;
}

int PlyReaderContext::pushVertexAlpha(p_ply_argument theArg)
{
  long anIData = 0;
  PlyReaderContext& aCtx = contextOf(theArg, anIData);
  aCtx.myColor.a() = toByte(ply_get_argument_value(theArg));
  if (anIData == 1)
    aCtx.myMesh->myColors.Append(aCtx.myColor);
  return 1;
}

int PlyReaderContext::pushVertexST(p_ply_argument theArg)
{
  long anIData = 0;
  PlyReaderContext& aCtx = contextOf(theArg, anIData);
  const float aValue = float(ply_get_argument_value(theArg));
  if (anIData == 0)
    aCtx.myS = aValue;
  else
  {
    aCtx.myT = aValue;
    aCtx.myMesh->myUVs.Append(NCollection_Vec2<float>(aCtx.myS, aCtx.myT));
  }
  return 1;
}

int PlyReaderContext::pushNodeProp(p_ply_argument theArg)
{
  long anIndex = 0;
  PlyReaderContext& aCtx = contextOf(theArg, anIndex);
  appendQuantityValue(*aCtx.myMesh->myNodalQuantities.ChangeValue(int(anIndex)), float(ply_get_argument_value(theArg)));
  return 1;
}

int PlyReaderContext::pushElemProp(p_ply_argument theArg)
{
  long anIndex = 0;
  PlyReaderContext& aCtx = contextOf(theArg, anIndex);
  appendQuantityValue(*aCtx.myMesh->myElementalQuantities.ChangeValue(int(anIndex)),
                      float(ply_get_argument_value(theArg)));
  return 1;
}

int PlyReaderContext::pushNode(p_ply_argument theArg)
{
  long anIData = 0;
  PlyReaderContext& aCtx = contextOf(theArg, anIData);
  long aLength = 0, anIndex = 0;
  ply_get_argument_property(theArg, nullptr, &aLength, &anIndex);
  if (anIndex < 0)
  {
    // the list length is bounded by the file (the parser checks it)
    aCtx.myNbCorners = int(aLength);
    if (aCtx.myCorners.size() < size_t(aLength))
      aCtx.myCorners.resize(size_t(aLength), -1);
    return aLength == 0 ? (aCtx.completeFace() ? 1 : 0) : 1;
  }
  if (anIndex < aCtx.myNbCorners)
    aCtx.myCorners[size_t(anIndex)] = truncateToInt(ply_get_argument_value(theArg));
  if (anIndex + 1 < aLength)
    return 1;
  return aCtx.completeFace() ? 1 : 0;
}

bool PlyReaderContext::completeFace()
{
  const int* aC = myCorners.data();
  myIsFaceAdded = myNbCorners == 3 || myNbCorners == 4;
  if (myNbCorners == 4)
    myMesh->myElements.Append(NCollection_Vec4<int>(aC[0], aC[1], aC[2], aC[3]));
  else if (myNbCorners == 3)
    myMesh->myElements.Append(NCollection_Vec4<int>(aC[0], aC[1], aC[2], -1));
  else
  {
    // Only corners naming a node read so far can be split: the polygon
    // split looks their positions up. Others are dropped from the polygon.
    const int aNbNodes = myMesh->myPositions.Length();
    int aNbValid = 0;
    for (int aCorner = 0; aCorner < myNbCorners; ++aCorner)
      aNbValid += (aC[aCorner] >= 0 && aC[aCorner] < aNbNodes) ? 1 : 0;
    if (aNbValid >= 3)
    {
      NCollection_Array1<int> aPolygon(1, aNbValid);
      int aPolyIndex = 1;
      for (int aCorner = 0; aCorner < myNbCorners; ++aCorner)
      {
        if (aC[aCorner] >= 0 && aC[aCorner] < aNbNodes)
          aPolygon.SetValue(aPolyIndex++, aC[aCorner]);
      }
      MeshData_Tools::TriangulatePolygon(*myMesh, aPolygon);
    }
    ++myNbSplitPolygons;
  }

  if (!myElementScope)
  {
    if (myVertexScope)
    {
      myVertexScope.reset();
      if (myOuterScope)
        myOuterScope->Next();
    }
    myNbPendingSteps = 0;
    myElementScope.reset(new Message_ProgressSentry(myProgress, "Reading Elements", 0.0, double(myNbFaces), 1.0));
  }
  if (++myNbPendingSteps < THE_PROGRESS_BATCH)
    return true;
  myElementScope->Next(double(myNbPendingSteps));
  myNbPendingSteps = 0;
  return myProgress.IsNull() || !myProgress->UserBreak();
}

int PlyReaderContext::pushElementNodeST(p_ply_argument theArg)
{
  long anIData = 0;
  PlyReaderContext& aCtx = contextOf(theArg, anIData);
  long aLength = 0, anIndex = 0;
  ply_get_argument_property(theArg, nullptr, &aLength, &anIndex);
  if (anIndex < 0 || aLength > 9 || aLength / 2 != aCtx.myNbCorners || !aCtx.myIsFaceAdded)
    return 1;
  const int aNode = aCtx.myCorners[size_t(anIndex / 2)];
  if (aNode < 0 || aNode >= aCtx.myMesh->myPositions.Length())
    return 1;
  const float aValue = float(ply_get_argument_value(theArg));
  if (anIndex % 2 == 0)
  {
    aCtx.myCornerKey.S = aValue;
    return 1;
  }
  aCtx.myCornerKey.T = aValue;
  aCtx.myCornerKey.Node = aNode;
  aCtx.pushCornerUV(int(anIndex / 2));
  return 1;
}

void PlyReaderContext::pushCornerUV(const int theCorner)
{
  MeshData_Data& aMesh = *myMesh;
  const int aNode = myCornerKey.Node;
  const NCollection_Vec2<float> anUV(myCornerKey.S, myCornerKey.T);
  // nodes that never get a coordinate keep (0, 0)
  while (aMesh.myUVs.Length() < aMesh.myPositions.Length())
    aMesh.myUVs.Append(NCollection_Vec2<float>(0.0f, 0.0f));

  int aTarget = aNode;
  if (myNodesWithUV.Add(aNode))
  {
    myUVMap.Bind(myCornerKey, aNode);
    aMesh.myUVs.ChangeValue(aNode) = anUV;
    return;
  }
  if (const int* aMapped = myUVMap.Seek(myCornerKey))
    aTarget = *aMapped;
  else
  {
    // a second coordinate at this node: a copy of the node carries it
    aTarget = aMesh.myPositions.Length();
    aMesh.myPositions.Append(NCollection_Vec3<float>(aMesh.myPositions.Value(aNode)));
    myUVMap.Bind(myCornerKey, aTarget);
    aMesh.myUVs.Append(anUV);
    if (aNode < aMesh.myNormals.Length())
      aMesh.myNormals.Append(NCollection_Vec3<float>(aMesh.myNormals.Value(aNode)));
    if (aNode < aMesh.myColors.Length())
      aMesh.myColors.Append(NCollection_Vec4<unsigned char>(aMesh.myColors.Value(aNode)));
    for (NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>::Iterator aQuantIter(aMesh.myNodalQuantities);
         aQuantIter.More(); aQuantIter.Next())
    {
      MeshData_ScalarProperty& aQuantity = *aQuantIter.ChangeValue();
      if (aNode < aQuantity.myValues.Length() && aQuantity.myValues.Length() == aTarget)
        appendQuantityValue(aQuantity, aQuantity.myValues.Value(aNode));
    }
  }

  // the corner's place in the face's element
  NCollection_Vec4<int>& anElement = aMesh.myElements.ChangeValue(aMesh.myElements.Length() - 1);
  anElement[theCorner] = aTarget;
}
