#include <ply/PlyReaderContext.h>

#include <MeshData_Tools.h>

#include <Message.hxx>
#include <NCollection_Array1.hxx>

#include <cmath>
#include <cstring>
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

int PlyReaderContext::pushVertexX(p_ply_argument theArg) { return pushArgument(theArg, Role_VertexX); }
int PlyReaderContext::pushVertexY(p_ply_argument theArg) { return pushArgument(theArg, Role_VertexY); }
int PlyReaderContext::pushVertexZ(p_ply_argument theArg) { return pushArgument(theArg, Role_VertexZ); }
int PlyReaderContext::pushNormalX(p_ply_argument theArg) { return pushArgument(theArg, Role_NormalX); }
int PlyReaderContext::pushNormalY(p_ply_argument theArg) { return pushArgument(theArg, Role_NormalY); }
int PlyReaderContext::pushNormalZ(p_ply_argument theArg) { return pushArgument(theArg, Role_NormalZ); }
int PlyReaderContext::pushVertexRed(p_ply_argument theArg) { return pushArgument(theArg, Role_Red); }
int PlyReaderContext::pushVertexGreen(p_ply_argument theArg) { return pushArgument(theArg, Role_Green); }
int PlyReaderContext::pushVertexBlue(p_ply_argument theArg) { return pushArgument(theArg, Role_Blue); }
int PlyReaderContext::pushVertexAlpha(p_ply_argument theArg) { return pushArgument(theArg, Role_Alpha); }
int PlyReaderContext::pushVertexST(p_ply_argument theArg) { return pushArgument(theArg, Role_ST); }
int PlyReaderContext::pushNodeProp(p_ply_argument theArg) { return pushArgument(theArg, Role_NodeProp); }
int PlyReaderContext::pushElemProp(p_ply_argument theArg) { return pushArgument(theArg, Role_ElemProp); }
int PlyReaderContext::pushNode(p_ply_argument theArg) { return pushArgument(theArg, Role_Node); }
int PlyReaderContext::pushElementNodeST(p_ply_argument theArg) { return pushArgument(theArg, Role_ElementNodeST); }

int PlyReaderContext::pushArgument(p_ply_argument theArg, const Role theRole)
{
  long anIData = 0, aLength = 0, anIndex = 0;
  PlyReaderContext& aCtx = contextOf(theArg, anIData);
  ply_get_argument_property(theArg, nullptr, &aLength, &anIndex);
  return aCtx.pushValue(theRole, anIData, ply_get_argument_value(theArg), aLength, anIndex) ? 1 : 0;
}

void PlyReaderContext::ReadValuesInBlocks(const char* theElement)
{
  for (p_ply_element anElem = ply_get_next_element(myPly, nullptr); anElem != nullptr;
       anElem = ply_get_next_element(myPly, anElem))
  {
    const char* aName = nullptr;
    ply_get_element_info(anElem, &aName, nullptr);
    if (std::strcmp(aName, theElement) != 0)
      continue;
    ValueStream& aStream = myStreams[anElem];
    aStream.Slots.clear();
    for (p_ply_property aProp = ply_get_next_property(anElem, nullptr); aProp != nullptr;
         aProp = ply_get_next_property(anElem, aProp))
    {
      Slot aSlot;
      e_ply_type aType = PLY_FLOAT;
      p_ply_read_cb aCallback = nullptr;
      ply_get_property_info(aProp, nullptr, &aType, nullptr, nullptr);
      ply_get_property_read_cb(aProp, &aCallback, &aSlot.IData);
      aSlot.IsList = aType == PLY_LIST;
      aSlot.ValueRole = roleOf(aCallback);
      aStream.Slots.push_back(aSlot);
    }
    findRowLayout(aStream);
    ply_set_read_values_cb(myPly, theElement, pushValues, this);
    return;
  }
}

PlyReaderContext::Role PlyReaderContext::roleOf(const p_ply_read_cb theCallback)
{
  static const std::pair<p_ply_read_cb, Role> THE_ROLES[] = {
    {pushVertexX, Role_VertexX},       {pushVertexY, Role_VertexY},     {pushVertexZ, Role_VertexZ},
    {pushNormalX, Role_NormalX},       {pushNormalY, Role_NormalY},     {pushNormalZ, Role_NormalZ},
    {pushVertexRed, Role_Red},         {pushVertexGreen, Role_Green},   {pushVertexBlue, Role_Blue},
    {pushVertexAlpha, Role_Alpha},     {pushVertexST, Role_ST},         {pushNodeProp, Role_NodeProp},
    {pushElemProp, Role_ElemProp},     {pushNode, Role_Node},           {pushElementNodeST, Role_ElementNodeST}};
  for (const std::pair<p_ply_read_cb, Role>& aRole : THE_ROLES)
    if (aRole.first == theCallback)
      return aRole.second;
  return Role_None;
}

void PlyReaderContext::findRowLayout(ValueStream& theStream)
{
  // x, y and z (ending the vertex) in this order, the other properties unused
  theStream.Layout = Layout_Any;
  std::vector<int> aUsed;
  bool hasList = false;
  for (size_t aSlot = 0; aSlot < theStream.Slots.size(); ++aSlot)
  {
    hasList = hasList || theStream.Slots[aSlot].IsList;
    if (theStream.Slots[aSlot].ValueRole != Role_None)
      aUsed.push_back(int(aSlot));
  }
  const auto roleAt = [&](const size_t theIndex) { return theStream.Slots[size_t(aUsed[theIndex])]; };
  if (!hasList && aUsed.size() == 3 && roleAt(0).ValueRole == Role_VertexX && roleAt(1).ValueRole == Role_VertexY
      && roleAt(1).IData == 0 && roleAt(2).ValueRole == Role_VertexZ && roleAt(2).IData == 1)
  {
    theStream.Layout = Layout_Positions;
    std::copy(aUsed.begin(), aUsed.end(), theStream.Places);
  }
  // a face of corners only
  else if (theStream.Slots.size() == 1 && hasList && aUsed.size() == 1 && roleAt(0).ValueRole == Role_Node)
    theStream.Layout = Layout_Corners;
}

long PlyReaderContext::pushRow(const ValueStream& theStream, const double* theValues, const long theCount)
{
  if (theStream.Layout == Layout_Positions)
  {
    const long aRowSize = long(theStream.Slots.size());
    if (theCount < aRowSize)
      return 0;
    myX = theValues[theStream.Places[0]];
    if (!pushValue(Role_VertexX, 0, myX, 1, 0))
      return -1;
    myY = theValues[theStream.Places[1]];
    myZ = theValues[theStream.Places[2]];
    completeVertex();
    return aRowSize;
  }
  if (theStream.Layout == Layout_Corners)
  {
    const long aLength = long(theValues[0]);
    if (aLength < 1 || aLength >= theCount || size_t(aLength) > myCorners.size())
      return 0;
    myNbCorners = int(aLength);
    for (long aCorner = 0; aCorner < aLength; ++aCorner)
      myCorners[size_t(aCorner)] = truncateToInt(theValues[aCorner + 1]);
    return completeFace() ? aLength + 1 : -1;
  }
  return 0;
}

int PlyReaderContext::pushValues(p_ply_element theElement, const double* theValues, const long theCount, void* theData)
{
  PlyReaderContext& aCtx = *static_cast<PlyReaderContext*>(theData);
  ValueStream& aStream = aCtx.myStreams[theElement];
  if (aStream.Slots.empty())
    return 1;
  for (long aValue = 0; aValue < theCount; ++aValue)
  {
    // whole rows of a plain layout at once, the rest value by value
    while (aStream.Layout != Layout_Any && aStream.Property == 0 && aStream.ListLeft < 0 && aValue < theCount)
    {
      const long aTaken = aCtx.pushRow(aStream, theValues + aValue, theCount - aValue);
      if (aTaken < 0)
        return 0;
      if (aTaken == 0)
        break;
      aValue += aTaken;
    }
    if (aValue == theCount)
      break;
    const Slot& aSlot = aStream.Slots[aStream.Property];
    const double aNumber = theValues[aValue];
    bool isOk = true;
    bool isPropertyDone = true;
    if (!aSlot.IsList)
      isOk = aCtx.pushValue(aSlot.ValueRole, aSlot.IData, aNumber, 1, 0);
    else if (aStream.ListLeft < 0)
    {
      // the length, bounded by the file: the reader checked it
      aStream.ListLength = long(aNumber);
      aStream.ListLeft = aStream.ListLength;
      isOk = aCtx.pushValue(aSlot.ValueRole, aSlot.IData, aNumber, aStream.ListLength, -1);
      isPropertyDone = aStream.ListLeft == 0;
    }
    else
    {
      --aStream.ListLeft;
      isOk = aCtx.pushValue(aSlot.ValueRole, aSlot.IData, aNumber, aStream.ListLength,
                            aStream.ListLength - aStream.ListLeft - 1);
      isPropertyDone = aStream.ListLeft == 0;
    }
    if (!isOk)
      return 0;
    if (isPropertyDone)
    {
      aStream.ListLeft = -1;
      if (++aStream.Property == aStream.Slots.size())
        aStream.Property = 0;
    }
  }
  return 1;
}

bool PlyReaderContext::pushValue(const Role theRole, const long theIData, const double theValue, const long theLength,
                                 const long theIndex)
{
  switch (theRole)
  {
    case Role_None: return true;
    case Role_VertexX:
    {
      myX = theValue;
      if (++myNbPendingSteps < THE_PROGRESS_BATCH)
        return true;
      if (myVertexScope)
        myVertexScope->Next(double(myNbPendingSteps));
      myNbPendingSteps = 0;
      return myProgress.IsNull() || !myProgress->UserBreak();
    }
    case Role_VertexY:
    {
      myY = theValue;
      if (theIData == 1)
      {
        myZ = 0.0;
        completeVertex();
      }
      return true;
    }
    case Role_VertexZ:
    {
      myZ = theValue;
      if (theIData == 1)
        completeVertex();
      return true;
    }
    case Role_NormalX: myNX = theValue; return true;
    case Role_NormalY: myNY = theValue; return true;
    case Role_NormalZ:
    {
      myNZ = theValue;
      myMesh->myNormals.Append(NCollection_Vec3<float>(float(myNX), float(myNY), float(myNZ)));
      return true;
    }
    case Role_Red: myColor.r() = toByte(theValue); return true;
    case Role_Green: myColor.g() = toByte(theValue); return true;
    case Role_Blue:
    case Role_Alpha:
    {
      (theRole == Role_Blue ? myColor.b() : myColor.a()) = toByte(theValue);
      if (theIData == 1)
        myMesh->myColors.Append(myColor);
      return true;
    }
    case Role_ST:
    {
      if (theIData == 0)
        myS = float(theValue);
      else
      {
        myT = float(theValue);
        myMesh->myUVs.Append(NCollection_Vec2<float>(myS, myT));
      }
      return true;
    }
    case Role_NodeProp:
      appendQuantityValue(*myMesh->myNodalQuantities.ChangeValue(int(theIData)), float(theValue));
      return true;
    case Role_ElemProp:
      appendQuantityValue(*myMesh->myElementalQuantities.ChangeValue(int(theIData)), float(theValue));
      return true;
    case Role_Node:
    {
      if (theIndex < 0)
      {
        // the list length is bounded by the file (the parser checks it)
        myNbCorners = int(theLength);
        if (myCorners.size() < size_t(theLength))
          myCorners.resize(size_t(theLength), -1);
        return theLength != 0 || completeFace();
      }
      if (theIndex < myNbCorners)
        myCorners[size_t(theIndex)] = truncateToInt(theValue);
      return theIndex + 1 < theLength || completeFace();
    }
    case Role_ElementNodeST:
    {
      if (theIndex < 0 || theLength > 9 || theLength / 2 != myNbCorners || !myIsFaceAdded)
        return true;
      const int aNode = myCorners[size_t(theIndex / 2)];
      if (aNode < 0 || aNode >= myMesh->myPositions.Length())
        return true;
      const float aValue = float(theValue);
      if (theIndex % 2 == 0)
      {
        myCornerKey.S = aValue;
        return true;
      }
      myCornerKey.T = aValue;
      myCornerKey.Node = aNode;
      pushCornerUV(int(theIndex / 2));
      return true;
    }
  }
  return true;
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
