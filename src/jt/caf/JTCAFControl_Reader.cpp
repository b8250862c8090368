#include "JTCAFControl_Reader.h"

#include "JTCAFControl_NamedData.h"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_ProgressSentry.hxx>
#include <Standard_CString.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_VisMaterial.hxx>

#include <cstring>

namespace
{
  //! Folder (empty or ending with its separator) and name of thePath;
  //! partition file names are appended to the folder as they stand.
  void splitFilePath(const TCollection_AsciiString& thePath, TCollection_AsciiString& theFolder,
                     TCollection_AsciiString& theName)
  {
    const std::string aPath(thePath.ToCString());
    const size_t aCut = aPath.find_last_of("/\\");
    if (aCut == std::string::npos)
    {
      theFolder.Clear();
      theName = thePath;
      return;
    }
    theFolder = TCollection_AsciiString(aPath.substr(0, aCut + 1).c_str());
    theName = TCollection_AsciiString(aPath.substr(aCut + 1).c_str());
  }

  void send(const TCollection_AsciiString& theText, Message_Gravity theGravity)
  {
    Message::DefaultMessenger()->Send(theText, theGravity);
  }

  bool endsWith(const TCollection_AsciiString& theText, const char* theEnd)
  {
    const int aLength = static_cast<int>(std::strlen(theEnd));
    return theText.Length() > aLength
        && std::strcmp(theText.ToCString() + theText.Length() - aLength, theEnd) == 0;
  }

  //! Marks a node or file as being walked for the scope's life.
  template <class T>
  class WalkGuard
  {
  public:
    WalkGuard(NCollection_Map<T>& theMap, const T& theKey, int& theDepth)
    : myMap(theMap), myKey(theKey), myDepth(theDepth)
    {
      myMap.Add(myKey);
      ++myDepth;
    }
    ~WalkGuard()
    {
      myMap.Remove(myKey);
      --myDepth;
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

  private:
    NCollection_Map<T>& myMap;
    T myKey;
    int& myDepth;
  };
}

int JTCAFControl_Reader::MaterialHasher::HashCode(const quorvane::handle<JtAttribute_Material>& theMaterial, int theUpper)
{
  if (theMaterial.IsNull())
    return 1;
  const float* aDiffuse = theMaterial->Colors[1];
  uint32_t aHash = 0;
  for (int aComp = 3; aComp >= 0; --aComp)
    aHash = (aHash << 8) + static_cast<uint32_t>(static_cast<int>(aDiffuse[aComp] * 255.0f));
  return static_cast<int>((aHash & 0x7FFFFFFFu) % static_cast<uint32_t>(theUpper > 0 ? theUpper : 1)) + 1;
}

bool JTCAFControl_Reader::MaterialHasher::IsEqual(const quorvane::handle<JtAttribute_Material>& theFirst,
                                                  const quorvane::handle<JtAttribute_Material>& theSecond)
{
  if (theFirst.IsNull() || theSecond.IsNull())
    return theFirst == theSecond;
  return theFirst->IsEqual(*theSecond);
}

int JTCAFControl_Reader::CylinderCfg::HashCode(const CylinderCfg& theCfg, int theUpper)
{
  char aBytes[16];
  std::memcpy(aBytes, &theCfg.Height, 8);
  std::memcpy(aBytes + 8, &theCfg.R1, 4);
  std::memcpy(aBytes + 12, &theCfg.R2, 4);
  const int aHash = HashCodes(aBytes, 16) & 0x7FFFFFFF;
  return aHash % (theUpper > 0 ? theUpper : 1) + 1;
}

JTCAFControl_Reader::JTCAFControl_Reader()
{
  myLateFaces = NCollection_Vector<TopoDS_Face>(256);
}

Standard_Boolean JTCAFControl_Reader::performMesh(const TCollection_AsciiString& theFileName,
                                                  const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                                  const Standard_Boolean)
{
  Message_ProgressSentry aScope(theProgress, "Reading JT file", 0.0, 2.0, 1.0);
  if (!ReadFile(theFileName.ToCString(), theProgress) || aScope.UserBreak())
    return Standard_False;
  aScope.Next();
  if (!readLateData(myLateFaces, theFileName, theProgress))
    return Standard_False;
  aScope.Next();
  return Standard_True;
}

bool JTCAFControl_Reader::ReadFile(const char* theFileName, const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  myNbLods = 0;
  myRootShapes.Clear();
  myAttribMap.Clear();
  myNodeShapeMap.Clear();
  myPartitionMap.Clear();
  myLateFaces.Clear();
  myWalkedNodes.Clear();
  myWalkedFiles.Clear();
  myWalkDepth = 0;
  {
    std::lock_guard<std::mutex> aLock(myUntriangulatedMutex);
    myNbUntriangulated = 0;
    myUntriangulatedNames.clear();
    myNbDroppedTriples = 0;
    myNbDroppedFaces = 0;
    myDroppedNames.clear();
  }
  const TCollection_AsciiString aFileName(theFileName);
  myErrorPrefix = TCollection_AsciiString("Loading of the JT file '") + aFileName + "' is invalid!\n";
  TCollection_AsciiString aFolder;
  splitFilePath(aFileName, aFolder, myFileName);

  const quorvane::handle<NCollection_BaseAllocator>& anAllocator = NCollection_BaseAllocator::CommonBaseAllocator();
  quorvane::handle<JtData_Model> aModel = new JtData_Model(aFileName, quorvane::handle<JtData_Model>());
  aModel->SetSystemLengthUnitValue(SystemLengthUnit());
  const quorvane::handle<JtNode_Partition> aRoot = aModel->Init(anAllocator, theProgress, myToBufferFile);
  bool isGivenUp = false;
  if (!theProgress.IsNull() && theProgress->UserBreak())
  {
    aModel->ClearStatus();
    aModel->SetStatus(JtData_Fail(1), aFileName);
    isGivenUp = true;
  }
  else if (aRoot.IsNull())
  {
    aModel->SetStatus(JtData_Fail(1), aFileName);
    isGivenUp = true;
  }
  aModel->SendMessages(Message_Warning, 20);
  if (isGivenUp)
    return false;
  WalkGuard<TCollection_AsciiString> aFileGuard(myWalkedFiles, aFileName, myWalkDepth);
  const bool isDone = parseScene(aRoot, aFolder, anAllocator, theProgress);
  return isDone && (theProgress.IsNull() || !theProgress->UserBreak());
}

bool JTCAFControl_Reader::Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                                   const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theDocument.IsNull())
    return false;
  if (!readLateData(myLateFaces, TCollection_AsciiString(), theProgress))
    return false;
  SetDocument(theDocument);
  fillDocument();
  return true;
}

bool JTCAFControl_Reader::loadPartition(TopoDS_Shape& theShape, const quorvane::handle<JtNode_Partition>& thePartition,
                                        const TCollection_AsciiString& theFilePath,
                                        const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                                        const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                        const quorvane::handle<JtAttribute_Material>& theMaterial)
{
  if (thePartition.IsNull())
    return false;
  if (myWalkedFiles.Contains(theFilePath))
  {
    send(myErrorPrefix + "The partition file '" + theFilePath + "' refers back to itself and is skipped", Message_Warning);
    return false;
  }
  Message_ProgressSentry aScope(theProgress, "Loading partition", 0.0, 2.0, 1.0);
  if (!myPartitionMap.IsBound(theFilePath))
  {
    quorvane::handle<JtData_Model> aModel = new JtData_Model(theFilePath, quorvane::handle<JtData_Model>());
    aModel->SetSystemLengthUnitValue(SystemLengthUnit());
    const quorvane::handle<JtNode_Partition> aSubRoot = aModel->Init(theAllocator, theProgress, false);
    if (aSubRoot.IsNull() || (!theProgress.IsNull() && theProgress->UserBreak()))
    {
      aModel->SetStatus(JtData_Fail(2), theFilePath);
      aModel->SendMessages(Message_Warning, 20);
      return false;
    }
    aModel->SendMessages(Message_Warning, 20);
    myPartitionMap.Bind(theFilePath, aSubRoot);
  }
  const quorvane::handle<JtNode_Partition> aSubRoot = myPartitionMap.Find(theFilePath);
  if (aSubRoot.IsNull())
    return false;
  aScope.Next();
  TCollection_AsciiString aSubFolder, aName;
  splitFilePath(theFilePath, aSubFolder, aName);
  WalkGuard<TCollection_AsciiString> aFileGuard(myWalkedFiles, theFilePath, myWalkDepth);
  const bool isDone = parseSceneNode(theShape, nullptr, aSubRoot, aSubFolder, theAllocator, theProgress, theMaterial);
  return isDone && (theProgress.IsNull() || !theProgress->UserBreak());
}

bool JTCAFControl_Reader::parseScene(const quorvane::handle<JtNode_Partition>& theRoot,
                                     const TCollection_AsciiString& theFolder,
                                     const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                                     const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const TCollection_AsciiString aName = getNodeFullName(theRoot);
  if (theRoot.IsNull())
    send(myErrorPrefix + "The root node '" + aName + "' is invalid", Message_Fail);
  Message_ProgressSentry aScope(theProgress, "JT scene parsing", 0.0, 1.0, 1.0);
  TopoDS_Shape aShape;
  if (!parseSceneNode(aShape, nullptr, theRoot, theFolder, theAllocator, theProgress,
                      quorvane::handle<JtAttribute_Material>()))
    return false;
  if (aShape.IsNull())
  {
    send(myErrorPrefix + "The root node '" + aName + "' was not loaded", Message_Fail);
    return false;
  }
  myRootShapes.Append(aShape);
  return true;
}

bool JTCAFControl_Reader::parseSceneNode(TopoDS_Shape& theShape, PathFromRangeLod* thePath,
                                         const quorvane::handle<JtNode_Base>& theNode,
                                         const TCollection_AsciiString& theFolder,
                                         const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                                         const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                         const quorvane::handle<JtAttribute_Material>& theMaterial)
{
  const TCollection_AsciiString aName = getNodeFullName(theNode);
  if (theNode.IsNull())
  {
    send(myErrorPrefix + "The node '" + aName + "' is invalid", Message_Fail);
    return false;
  }
  if (const TopoDS_Shape* aDone = myNodeShapeMap.Seek(theNode))
  {
    theShape = *aDone;
    return true;
  }
  // A node reached again below itself would be walked forever: cut the
  // graph there, as a node of no shape.
  if (myWalkedNodes.Contains(theNode.get()))
  {
    send(myErrorPrefix + "The node '" + aName + "' lies among its own descendants and is skipped there", Message_Warning);
    theShape.Nullify();
    return true;
  }
  if (myWalkDepth >= THE_MAX_WALK_DEPTH)
  {
    send(myErrorPrefix + "The node '" + aName + "' lies deeper than " + TCollection_AsciiString(THE_MAX_WALK_DEPTH)
           + " levels and is skipped",
         Message_Warning);
    theShape.Nullify();
    return true;
  }
  WalkGuard<const JtNode_Base*> aNodeGuard(myWalkedNodes, theNode.get(), myWalkDepth);

  const quorvane::handle<JtAttribute_Material> anOwn = getNodeMaterial(theNode);
  const quorvane::handle<JtAttribute_Material>& anEffective = anOwn.IsNull() ? theMaterial : anOwn;
  TopoDS_Shape aResult;
  bool isDone = false;
  bool isInstance = false;
  const auto skip = [&](const TCollection_AsciiString& theText) {
    send(myErrorPrefix + theText, Message_Warning);
    theShape.Nullify();
    return true;
  };

  if (const quorvane::handle<JtNode_Partition> aPartition = quorvane::handle<JtNode_Partition>::DownCast(theNode))
  {
    if (aPartition->Children().Count() > 0)
      isDone = fillGroup(aResult, thePath, aPartition, theFolder, theAllocator, theProgress, anEffective);
    else
    {
      const TCollection_AsciiString& aFile = aPartition->FileName();
      isDone = loadPartition(aResult, aPartition, aFile.IsEmpty() ? TCollection_AsciiString() : theFolder + aFile,
                             theAllocator, theProgress, anEffective);
    }
  }
  else if (const quorvane::handle<JtNode_Part> aPart = quorvane::handle<JtNode_Part>::DownCast(theNode))
    isDone = fillGroup(aResult, thePath, aPart, theFolder, theAllocator, theProgress, anEffective);
  else if (const quorvane::handle<JtNode_RangeLOD> aRange = quorvane::handle<JtNode_RangeLOD>::DownCast(theNode))
  {
    const JtNode_Base::ObjectVector& aReps = aRange->Children();
    if (aReps.Count() == 0)
      return skip(TCollection_AsciiString("Invalid range LOD node without children '") + aName + "'.");
    myNbLods = std::max(myNbLods, static_cast<int>(aReps.Count()));
    const quorvane::handle<JtNode_Base> aFirst = quorvane::handle<JtNode_Base>::DownCast(aReps[0]);
    if (aFirst.IsNull())
      return skip(TCollection_AsciiString("Incorrect first representation in range LOD node '") + aName + "'.");
    PathFromRangeLod aLodPath;
    aLodPath.RangeLod = aRange;
    isDone = parseSceneNode(aResult, myNbLods >= 2 ? &aLodPath : nullptr, aFirst, theFolder, theAllocator, theProgress,
                            anEffective);
  }
  else if (const quorvane::handle<JtNode_LOD> aLod = quorvane::handle<JtNode_LOD>::DownCast(theNode))
    isDone = fillGroup(aResult, thePath, aLod, theFolder, theAllocator, theProgress, anEffective);
  else if (const quorvane::handle<JtNode_Shape_PrimitiveSet> aSet =
             quorvane::handle<JtNode_Shape_PrimitiveSet>::DownCast(theNode))
  {
    if (aSet->LateLoads() == nullptr || aSet->LateLoads()->empty())
      return skip(TCollection_AsciiString("Invalid Primitive Set node without children '") + aName + "'.");
    isDone = parseShapeSet(aResult, aSet);
  }
  else if (const quorvane::handle<JtNode_Group> aGroup = quorvane::handle<JtNode_Group>::DownCast(theNode))
    isDone = fillGroup(aResult, thePath, aGroup, theFolder, theAllocator, theProgress, anEffective);
  else if (const quorvane::handle<JtNode_Instance> anInstance = quorvane::handle<JtNode_Instance>::DownCast(theNode))
  {
    const quorvane::handle<JtNode_Base> aChild = quorvane::handle<JtNode_Base>::DownCast(anInstance->Object());
    if (aChild.IsNull())
      return skip(TCollection_AsciiString("Invalid object in LSG segment of the node '") + aName + "'");
    isDone = parseSceneNode(aResult, thePath, aChild, theFolder, theAllocator, theProgress, anEffective);
    isInstance = true;
  }
  else if (const quorvane::handle<JtNode_Shape_Vertex> aVertex = quorvane::handle<JtNode_Shape_Vertex>::DownCast(theNode))
    isDone = parseMesh(aResult, thePath, aVertex, theMaterial);
  else
    return skip(TCollection_AsciiString("The node '") + aName + "' has invalid type");

  theShape = aResult;
  if (!isDone)
    return false;
  bindShapeName(theShape, theNode, anOwn, isInstance);
  return true;
}

bool JTCAFControl_Reader::fillGroup(TopoDS_Shape& theShape, PathFromRangeLod* thePath,
                                    const quorvane::handle<JtNode_Group>& theGroup,
                                    const TCollection_AsciiString& theFolder,
                                    const quorvane::handle<NCollection_BaseAllocator>& theAllocator,
                                    const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                    const quorvane::handle<JtAttribute_Material>& theMaterial)
{
  BRep_Builder aBuilder;
  TopoDS_Compound aComp;
  aBuilder.MakeCompound(aComp);
  const JtNode_Base::ObjectVector& aChildren = theGroup->Children();
  if (aChildren.Count() == 0)
  {
    theShape = aComp;
    return true;
  }
  Message_ProgressSentry aScope(theProgress, "Loading scene nodes", 0.0, double(aChildren.Count()), 1.0);
  if (thePath != nullptr)
    thePath->Path.Append(0);
  for (int aChildIndex = 0; aChildIndex < static_cast<int>(aChildren.Count()) && aScope.More(); ++aChildIndex)
  {
    const quorvane::handle<JtNode_Base> aChild = quorvane::handle<JtNode_Base>::DownCast(aChildren[aChildIndex]);
    if (aChild.IsNull())
      continue;
    if (thePath != nullptr)
      thePath->Path.ChangeLast() = aChildIndex;
    TopoDS_Shape aChildShape;
    if (!parseSceneNode(aChildShape, thePath, aChild, theFolder, theAllocator, theProgress, theMaterial)
        || aChildShape.IsNull())
    {
      aScope.Next();
      continue;
    }
    if (aChildShape.ShapeType() != TopAbs_COMPOUND || !getNodeFullName(aChild).IsEmpty())
    {
      aBuilder.Add(aComp, aChildShape);
      aScope.Next();
      continue;
    }
    const RWMesh_NodeAttributes* anAttribs = myAttribMap.Seek(aChildShape);
    if (anAttribs != nullptr && !anAttribs->NamedData.IsNull())
    {
      aBuilder.Add(aComp, aChildShape);
      aScope.Next();
      continue;
    }
    // An unnamed level without data of its own is flattened into this one.
    // The entries of its members move with them to their new placement,
    // so that names and materials survive a transform of the level.
    const quorvane::handle<XCAFDoc_VisMaterial> aLevelMaterial =
      anAttribs != nullptr ? anAttribs->Style.Material() : quorvane::handle<XCAFDoc_VisMaterial>();
    const bool isMoved = !aChildShape.Location().IsIdentity();
    TopoDS_Iterator aPlaced(aChildShape, Standard_True, Standard_True);
    TopoDS_Iterator anOwnPlace(aChildShape, Standard_False, Standard_False);
    for (; aPlaced.More(); aPlaced.Next(), anOwnPlace.Next())
    {
      const TopoDS_Shape& aSub = aPlaced.Value();
      aBuilder.Add(aComp, aSub);
      if (isMoved && !myAttribMap.IsBound(aSub))
        if (const RWMesh_NodeAttributes* aSubAttribs = myAttribMap.Seek(anOwnPlace.Value()))
        {
          const RWMesh_NodeAttributes aCopy = *aSubAttribs;
          myAttribMap.Bind(aSub, aCopy);
        }
      if (!aLevelMaterial.IsNull())
        if (RWMesh_NodeAttributes* aSubAttribs = myAttribMap.ChangeSeek(aSub))
          if (aSubAttribs->Style.Material().IsNull())
            aSubAttribs->Style.SetMaterial(aLevelMaterial);
    }
    myAttribMap.UnBind(aChildShape);
    aScope.Next();
  }
  if (thePath != nullptr)
    thePath->Path.Remove(thePath->Path.Length());

  TopoDS_Iterator aMembers(aComp, Standard_True, Standard_True);
  if (aComp.NbChildren() == 1 && aMembers.Value().ShapeType() == TopAbs_COMPOUND)
  {
    const RWMesh_NodeAttributes* anAttribs = myAttribMap.Seek(aMembers.Value());
    if (anAttribs == nullptr || anAttribs->Name.IsEmpty())
    {
      theShape = aMembers.Value();
      return true;
    }
  }
  theShape = aComp;
  return true;
}

TopLoc_Location JTCAFControl_Reader::getNodeTransformation(const quorvane::handle<JtNode_Base>& theNode) const
{
  if (theNode.IsNull() || theNode->Attributes().Count() == 0)
    return TopLoc_Location();
  static const double THE_IDENTITY[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  gp_Trsf anAcc;
  bool isFound = false;
  const JtNode_Base::ObjectVector& anAttributes = theNode->Attributes();
  for (int anIndex = 0; anIndex < static_cast<int>(anAttributes.Count()); ++anIndex)
  {
    const JtAttribute_GeometricTransform* aTransform =
      dynamic_cast<const JtAttribute_GeometricTransform*>(anAttributes[anIndex].get());
    if (aTransform == nullptr)
      continue;
    double aMatrix[16];
    std::memcpy(aMatrix, aTransform->Matrix(), sizeof(aMatrix));
    if (aMatrix[15] == 0.0)
      aMatrix[15] = 1.0;
    if (std::memcmp(aMatrix, THE_IDENTITY, sizeof(aMatrix)) == 0)
      continue;
    gp_Trsf aTrsf;
    if (!aTransform->GetTrsf(aTrsf))
    {
      send(myErrorPrefix + "The transform of the node '" + getNodeFullName(theNode)
             + "' is singular or not finite and is ignored",
           Message_Warning);
      continue;
    }
    if (aTrsf.Form() != gp_Identity)
    {
      anAcc = anAcc * aTrsf;
      isFound = true;
    }
  }
  return isFound ? TopLoc_Location(anAcc) : TopLoc_Location();
}

TCollection_AsciiString JTCAFControl_Reader::getNodeFullName(const quorvane::handle<JtNode_Base>& theNode)
{
  return theNode.IsNull() ? TCollection_AsciiString() : theNode->Name();
}

TCollection_AsciiString JTCAFControl_Reader::getNodeShortName(const quorvane::handle<JtNode_Base>& theNode)
{
  TCollection_AsciiString aName = getNodeFullName(theNode);
  if (endsWith(aName, ".asm"))
    aName.Trunc(aName.Length() - 4);
  else if (endsWith(aName, ".part"))
    aName.Trunc(aName.Length() - 5);
  return aName;
}

quorvane::handle<JtAttribute_Material> JTCAFControl_Reader::getNodeMaterial(const quorvane::handle<JtNode_Base>& theNode)
{
  if (theNode.IsNull())
    return quorvane::handle<JtAttribute_Material>();
  const JtNode_Base::ObjectVector& anAttributes = theNode->Attributes();
  for (int anIndex = 0; anIndex < static_cast<int>(anAttributes.Count()); ++anIndex)
  {
    const quorvane::handle<JtAttribute_Material> aMaterial =
      quorvane::handle<JtAttribute_Material>::DownCast(anAttributes[anIndex]);
    if (!aMaterial.IsNull())
      return aMaterial;
  }
  return quorvane::handle<JtAttribute_Material>();
}

quorvane::handle<XCAFDoc_VisMaterial> JTCAFControl_Reader::getVisMaterial(
  const quorvane::handle<JtAttribute_Material>& theMaterial)
{
  if (theMaterial.IsNull())
    return quorvane::handle<XCAFDoc_VisMaterial>();
  if (const quorvane::handle<XCAFDoc_VisMaterial>* aKnown = myVisMaterialMap.Seek(theMaterial))
    return *aKnown;
  quorvane::handle<XCAFDoc_VisMaterial> aVisMaterial = new XCAFDoc_VisMaterial();
  if (JTCAFControl_Triangulation::ConvertMaterial(theMaterial, aVisMaterial))
    aVisMaterial->SetRawName(
      new TCollection_HAsciiString(TCollection_AsciiString("Material_") + (myVisMaterialMap.Extent() + 1)));
  else
  {
    send(myErrorPrefix + "Some color component of node material has invalid value.", Message_Warning);
    aVisMaterial.Nullify();
  }
  myVisMaterialMap.Bind(theMaterial, aVisMaterial);
  return aVisMaterial;
}

bool JTCAFControl_Reader::parseMesh(TopoDS_Shape& theShape, PathFromRangeLod* thePath,
                                    const quorvane::handle<JtNode_Shape_Base>& theShapeNode,
                                    const quorvane::handle<JtAttribute_Material>& theMaterial)
{
  const TCollection_AsciiString aShortName = getNodeShortName(theShapeNode);
  const TCollection_AsciiString aFullName = getNodeFullName(theShapeNode);
  const quorvane::handle<JtNode_Shape_TriStripSet> aNode = quorvane::handle<JtNode_Shape_TriStripSet>::DownCast(theShapeNode);
  if (aNode.IsNull())
  {
    send(myErrorPrefix + "Invalid vertex object '" + aFullName + "' during mesh parsing.", Message_Fail);
    return false;
  }
  quorvane::handle<JTCAFControl_Triangulation> aPlaceholder = new JTCAFControl_Triangulation(aShortName);
  if (thePath != nullptr && !thePath->RangeLod.IsNull())
  {
    const JtNode_Base::ObjectVector& aReps = thePath->RangeLod->Children();
    const int aNbLevels = static_cast<int>(aReps.Count());
    aPlaceholder->LODNodes() = JTCAFControl_Triangulation::LODNodeArray(0, aNbLevels - 1);
    for (int aLevel = 1; aLevel < aNbLevels; ++aLevel)
    {
      quorvane::handle<JtData_Object> aCurrent = aReps[aLevel];
      for (NCollection_Sequence<int>::Iterator aStep(thePath->Path); aStep.More() && !aCurrent.IsNull(); aStep.Next())
      {
        const JtNode_Group* aGroup = dynamic_cast<const JtNode_Group*>(aCurrent.get());
        aCurrent = aGroup != nullptr && aStep.Value() < static_cast<int>(aGroup->Children().Count())
                   ? aGroup->Children()[aStep.Value()]
                   : quorvane::handle<JtData_Object>();
      }
      aPlaceholder->LODNodes().ChangeValue(aLevel) = quorvane::handle<JtNode_Shape_TriStripSet>::DownCast(aCurrent);
    }
  }
  if (aPlaceholder->LODNodes().IsEmpty())
    aPlaceholder->LODNodes() = JTCAFControl_Triangulation::LODNodeArray(0, 0);
  aPlaceholder->LODNodes().ChangeValue(0) = aNode;

  const quorvane::handle<JtAttribute_Material> anOwn = getNodeMaterial(theShapeNode);
  aPlaceholder->SetMaterial(anOwn.IsNull() ? theMaterial : anOwn);
  TopoDS_Face aFace;
  BRep_Builder().MakeFace(aFace, aPlaceholder);
  myLateFaces.Append(aFace);
  bindOwnMaterial(aFace, theShapeNode, anOwn);
  theShape = aFace;
  return true;
}

void JTCAFControl_Reader::bindOwnMaterial(const TopoDS_Shape& theShape, const quorvane::handle<JtNode_Base>& theNode,
                                          const quorvane::handle<JtAttribute_Material>& theOwnMaterial)
{
  if (theOwnMaterial.IsNull())
    return;
  RWMesh_NodeAttributes anAttribs;
  anAttribs.Name = getNodeShortName(theNode);
  anAttribs.RawName = getNodeFullName(theNode);
  anAttribs.Style.SetMaterial(getVisMaterial(theOwnMaterial));
  myAttribMap.Bind(theShape, anAttribs);
}

void JTCAFControl_Reader::bindShapeName(TopoDS_Shape& theShape, const quorvane::handle<JtNode_Base>& theNode,
                                        const quorvane::handle<JtAttribute_Material>& theOwnMaterial, bool theIsInstance)
{
  if (theShape.IsNull())
    return;
  RWMesh_NodeAttributes anAttribs;
  if (const RWMesh_NodeAttributes* aFormer = myAttribMap.Seek(theShape))
    anAttribs = *aFormer;
  const TopLoc_Location aLocation = getNodeTransformation(theNode);
  if (!aLocation.IsIdentity())
    theShape.Location(aLocation);
  else if (theIsInstance)
    theShape.Location(TopLoc_Location());
  anAttribs.Name = getNodeShortName(theNode);
  anAttribs.RawName = getNodeFullName(theNode);

  if (myToFillNamedData && (anAttribs.NamedData.IsNull() || !theShape.Location().IsIdentity()))
  {
    anAttribs.NamedData.Nullify();
    const std::vector<quorvane::handle<JtProperty_LateLoaded>>* aLateLoads = theNode->LateLoads();
    if (quorvane::handle<JtNode_Shape_Base>::DownCast(theNode).IsNull() && aLateLoads != nullptr)
      for (const quorvane::handle<JtProperty_LateLoaded>& aLate : *aLateLoads)
      {
        if (aLate.IsNull() || aLate->SegmentTypeRead() != 4)
          continue;
        if (myToDeferNamedData)
          anAttribs.NamedData = new JTCAFControl_NamedData(aLate);
        else
        {
          anAttribs.NamedData = new TDataStd_NamedData();
          JTCAFControl_NamedData::load(*anAttribs.NamedData, aLate, &mySharedStream);
        }
        break;
      }
    const std::vector<JtProperty_NamedProperty>& aPairs = theNode->NamedProperties();
    if (!aPairs.empty())
    {
      if (anAttribs.NamedData.IsNull())
        anAttribs.NamedData = myToDeferNamedData
                              ? quorvane::handle<TDataStd_NamedData>(
                                  new JTCAFControl_NamedData(quorvane::handle<JtProperty_LateLoaded>()))
                              : new TDataStd_NamedData();
      JTCAFControl_NamedData* aDeferred = dynamic_cast<JTCAFControl_NamedData*>(anAttribs.NamedData.get());
      if (myToDeferNamedData && aDeferred != nullptr)
        aDeferred->ChangePropertyPairs() = aPairs;
      else
        JTCAFControl_NamedData::load(*anAttribs.NamedData, aPairs);
    }
  }
  if (anAttribs.Style.Material().IsNull())
    anAttribs.Style.SetMaterial(getVisMaterial(theOwnMaterial));
  myAttribMap.Bind(theShape, anAttribs);
  myNodeShapeMap.Bind(theNode, theShape);
}
