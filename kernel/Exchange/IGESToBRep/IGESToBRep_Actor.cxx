#include <IGESToBRep_Actor.hxx>

#include <BRepBuilderAPI_Sewing.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopoDS_Iterator.hxx>

#include <IGESToBRep_CurveAndSurface.hxx>
#include <IGESToBRep_Geometry.pxx>
#include <IGESToBRep_Structure.pxx>
#include <OSD_Parallel.hxx>
#include <OSD_ThreadPool.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <Transfer_TransientProcess.hxx>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace
{
  //! Types (and forms) that give a shape by themselves.
  bool isGeometry(const IGESData_IGESEntity& theEntity)
  {
    const int aForm = theEntity.FormNumber();
    switch (theEntity.TypeNumber())
    {
      case 100: case 102: case 104: case 108: case 110: case 112: case 114: case 116: case 118: case 120: case 122:
      case 126: case 128: case 130: case 140: case 141: case 142: case 143: case 144: case 186:
      case 190: case 192: case 194: case 196: case 198: case 510: case 514:
      case 308: case 408:
        return true;
      case 106:
        return (aForm >= 1 && aForm <= 3) || (aForm >= 11 && aForm <= 13) || aForm == 63;
      case 402:
        return IGESToBRep_Structure::IsGroup(theEntity);
      default:
        return false;
    }
  }

  //! Independent entities that serve others (definitions, matrices,
  //! properties): reading them alone is no loss, so they are not reported.
  bool servesOthers(const IGESData_IGESEntity& theEntity)
  {
    switch (theEntity.TypeNumber())
    {
      case 0: case 123: case 124: case 302: case 304: case 306: case 308: case 310: case 312: case 314: case 316:
      case 320: case 402: case 406: case 410:
        return true;
      default:
        return false;
    }
  }

  //! Keeps the stack of subfigures and groups under way balanced whatever
  //! leaves the transfer.
  struct StackGuard
  {
    StackGuard(std::vector<const IGESData_IGESEntity*>& theStack, const IGESData_IGESEntity* theEntity)
    : myStack(theStack) { myStack.push_back(theEntity); }
    ~StackGuard() { myStack.pop_back(); }
    std::vector<const IGESData_IGESEntity*>& myStack;
  };

  //! The placement of theEntity's transformation chain; false (a fail of
  //! theEntity) when the chain is broken.
  bool placement(const quorvane::handle<IGESData_IGESModel>& theModel, const quorvane::handle<IGESData_IGESEntity>& theEntity,
                 const Standard_Real theFactor, const quorvane::handle<Transfer_TransientProcess>& theProcess, gp_Trsf& theTrsf)
  {
    IGESToBRep_Geometry::Context aContext;
    aContext.Model = theModel;
    aContext.Factor = theFactor;
    try
    {
      theTrsf = aContext.Placement(theEntity, theFactor);
      return true;
    }
    catch (const IGESToBRep_Geometry::Fault& theFault)
    {
      theProcess->AddFail(theEntity, theFault.Text.c_str());
      return false;
    }
  }

  bool isBreak(const quorvane::handle<Transfer_TransientProcess>& theProcess)
  {
    return !theProcess->GetProgress().IsNull() && theProcess->GetProgress()->UserBreak();
  }

  //! Roots that may be translated ahead: those that translate alone.
  //! Subfigures and groups go through the process; a B-Rep solid or shell
  //! may hold thousands of faces and is left to the transfer, where the
  //! user can stop it between faces.
  bool isTranslatedAhead(const IGESData_IGESEntity& theEntity)
  {
    switch (theEntity.TypeNumber())
    {
      case 186: case 308: case 402: case 408: case 514:
        return false;
      default:
        return !theEntity.IsBroken() && isGeometry(theEntity);
    }
  }

  //! Roots translated ahead together, per thread of the pool.
  constexpr size_t THE_AHEAD_PER_THREAD = 8;
}

IGESToBRep_Actor::IGESToBRep_Actor() {}

IGESToBRep_Actor::~IGESToBRep_Actor() {}

Standard_Boolean IGESToBRep_Actor::Recognize(const quorvane::handle<Standard_Transient>& theStart)
{
  const quorvane::handle<IGESData_IGESEntity> anEntity = quorvane::handle<IGESData_IGESEntity>::DownCast(theStart);
  return !anEntity.IsNull() && isGeometry(*anEntity);
}

quorvane::handle<Transfer_Binder> IGESToBRep_Actor::Transfer(const quorvane::handle<Standard_Transient>& theStart,
                                                             const quorvane::handle<Transfer_TransientProcess>& theProcess)
{
  const quorvane::handle<IGESData_IGESEntity> anEntity = quorvane::handle<IGESData_IGESEntity>::DownCast(theStart);
  if (anEntity.IsNull() || theProcess.IsNull() || isBreak(theProcess))
    return nullptr;
  if (anEntity->IsBroken())
  {
    theProcess->AddFail(theStart, "Entity could not be read: not translated");
    return nullptr;
  }
  if (!isGeometry(*anEntity))
  {
    theProcess->AddWarning(theStart, "Entity type not translated: skipped");
    return nullptr;
  }
  const TopoDS_Shape aShape = transferShape(anEntity, theProcess);
  if (aShape.IsNull())
  {
    if (!isBreak(theProcess) && !theProcess->Check(theStart)->HasFailed())
      theProcess->AddFail(theStart, "Entity gives no shape");
    return nullptr;
  }
  return new TransferBRep_ShapeBinder(aShape);
}

IGESToBRep_CurveAndSurface& IGESToBRep_Actor::tool(const quorvane::handle<IGESData_IGESModel>& theModel)
{
  if (!myTool || myToolModel != theModel)
  {
    myTool.reset(new IGESToBRep_CurveAndSurface(theModel));
    myToolModel = theModel;
  }
  return *myTool;
}

TopoDS_Shape IGESToBRep_Actor::memberShape(const quorvane::handle<IGESData_IGESEntity>& theOwner,
                                           const Standard_Integer theDirNumber,
                                           const quorvane::handle<Transfer_TransientProcess>& theProcess)
{
  const quorvane::handle<IGESData_IGESModel> aModel = quorvane::handle<IGESData_IGESModel>::DownCast(theProcess->Model());
  const quorvane::handle<IGESData_IGESEntity> aMember = aModel->EntityByDirNumber(theDirNumber);
  if (aMember.IsNull())
  {
    theProcess->AddWarning(theOwner, "Member pointer leads to no entity: member skipped");
    return TopoDS_Shape();
  }
  if (std::find(myStack.begin(), myStack.end(), aMember.get()) != myStack.end())
  {
    theProcess->AddFail(theOwner, "Subfigure or group contains itself: cycle broken");
    return TopoDS_Shape();
  }
  // A level is a definition or group holding the member; instances only lead into them.
  const auto isLevel = [](const IGESData_IGESEntity* theEntity) { return theEntity->TypeNumber() != 408; };
  if (isLevel(aMember.get()) && (aMember->TypeNumber() == 308 || aMember->TypeNumber() == 402)
      && std::count_if(myStack.begin(), myStack.end(), isLevel) >= IGESToBRep_Structure::THE_MAX_NESTING)
  {
    theProcess->AddFail(theOwner, "Subfigures or groups nested deeper than 64 levels: member skipped");
    return TopoDS_Shape();
  }
  return TransferBRep::ShapeResult(theProcess->Transferring(aMember));
}

TopoDS_Shape IGESToBRep_Actor::transferShape(const quorvane::handle<IGESData_IGESEntity>& theEntity,
                                             const quorvane::handle<Transfer_TransientProcess>& theProcess)
{
  const quorvane::handle<IGESData_IGESModel> aModel = quorvane::handle<IGESData_IGESModel>::DownCast(theProcess->Model());
  if (aModel.IsNull())
  {
    theProcess->AddFail(theEntity, "No IGES model to read from");
    return TopoDS_Shape();
  }
  const int aType = theEntity->TypeNumber();
  if (aType != 308 && aType != 408 && aType != 402)
  {
    IGESToBRep_CurveAndSurface& aTool = tool(aModel);
    IGESToBRep_CurveAndSurface::Translation* anAhead = ahead(theEntity, aModel, theProcess);
    const IGESToBRep_CurveAndSurface::Translation aTranslation =
      anAhead != nullptr ? std::move(*anAhead) : aTool.Translate(theEntity, theProcess->GetProgress());
    if (anAhead != nullptr)
      myAheadResults[myAheadIndex[theEntity.get()]].reset();
    const TopoDS_Shape aShape = aTool.Record(theEntity, aTranslation);
    // The faces of a solid carry the names and colours of their own entities.
    for (const auto& aFace : aTranslation.Faces)
      if (!aShape.IsNull() && !aFace.second.IsNull() && theProcess->Find(aFace.first).IsNull())
        theProcess->Bind(aFace.first, new TransferBRep_ShapeBinder(aFace.second));
    return aShape;
  }

  const StackGuard aGuard(myStack, theEntity.get());
  if (aType == 408)
  {
    Standard_Integer aDefinition = 0;
    const quorvane::handle<IGESData_IGESEntity> aDef =
      theEntity->IntegerParam(1, aDefinition) ? aModel->EntityByDirNumber(aDefinition) : nullptr;
    if (aDef.IsNull() || aDef->TypeNumber() != 308)
    {
      theProcess->AddFail(theEntity, "Subfigure instance points to no subfigure definition");
      return TopoDS_Shape();
    }
    Standard_Real aXYZ[3] = { 0.0, 0.0, 0.0 }, aScale = 1.0;
    for (int i = 0; i < 3; ++i)
      theEntity->RealParam(2 + i, aXYZ[i]);
    if (theEntity->ParamKind(5) != IGESData_ParamVoid && (!theEntity->RealParam(5, aScale) || !(aScale > 0.0)))
    {
      theProcess->AddFail(theEntity, "Subfigure instance scale is not positive");
      return TopoDS_Shape();
    }
    const Standard_Real aFactor = tool(aModel).UnitFactor();
    gp_Trsf aPlacement;
    if (!placement(aModel, theEntity, aFactor, theProcess, aPlacement))
      return TopoDS_Shape();
    gp_Trsf anOffset, aScaling;
    anOffset.SetTranslation(gp_Vec(aXYZ[0] * aFactor, aXYZ[1] * aFactor, aXYZ[2] * aFactor));
    aScaling.SetScale(gp_Pnt(0.0, 0.0, 0.0), aScale);
    aPlacement.Multiply(anOffset);
    aPlacement.Multiply(aScaling);
    const TopoDS_Shape aDefShape = memberShape(theEntity, aDefinition, theProcess);
    if (aDefShape.IsNull())
      return TopoDS_Shape();
    return aDefShape.Moved(TopLoc_Location(aPlacement));
  }

  std::vector<int> aMembers;
  if (!IGESToBRep_Structure::MemberPointers(*theEntity, aMembers))
  {
    theProcess->AddFail(theEntity, "Count of members runs past the parameters present");
    return TopoDS_Shape();
  }
  std::vector<Item> anItems;
  for (const int aMember : aMembers)
  {
    if (isBreak(theProcess))
      return TopoDS_Shape();
    const TopoDS_Shape aShape = memberShape(theEntity, aMember, theProcess);
    if (!aShape.IsNull())
      anItems.emplace_back(aModel->EntityByDirNumber(aMember), aShape);
  }
  if (anItems.empty())
    return TopoDS_Shape();
  // A body written as trimmed surfaces is a group of faces.
  SewFaces(anItems, theProcess);
  TopoDS_Compound aCompound;
  TopoDS_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (const Item& anItem : anItems)
    aBuilder.Add(aCompound, anItem.second);
  if (aType == 308 && theEntity->Transformation() != 0)
  {
    gp_Trsf aTrsf;
    if (!placement(aModel, theEntity, tool(aModel).UnitFactor(), theProcess, aTrsf))
      return TopoDS_Shape();
    return aCompound.Moved(TopLoc_Location(aTrsf));
  }
  return aCompound;
}

void IGESToBRep_Actor::SewFaces(std::vector<Item>& theItems, const quorvane::handle<Transfer_TransientProcess>& theProcess)
{
  const quorvane::handle<IGESData_IGESModel> aModel =
    theProcess.IsNull() ? nullptr : quorvane::handle<IGESData_IGESModel>::DownCast(theProcess->Model());
  std::vector<size_t> aFaces;
  for (size_t i = 0; i < theItems.size(); ++i)
    if (theItems[i].second.ShapeType() == TopAbs_FACE)
      aFaces.push_back(i);
  if (aModel.IsNull() || aFaces.size() < 2)
    return;
  const IGESToBRep_CurveAndSurface aTool(aModel);
  BRepBuilderAPI_Sewing aSewing(aTool.Precision());
  aSewing.SetMaxTolerance(aTool.MaxTolerance());
  for (const size_t i : aFaces)
    aSewing.Add(theItems[i].second);
  try
  {
    aSewing.Perform();
  }
  catch (const Standard_Failure& theFailure)
  {
    theProcess->AddWarning(theItems[aFaces.front()].first,
                           (std::string("Faces could not be sewn: ") + theFailure.GetMessageString()).c_str());
    return;
  }
  // Where each sewn face went: its shell, or itself when sewn to none.
  std::vector<TopoDS_Shape> aParts;
  TopTools_DataMapOfShapeInteger aPartOf;
  for (TopoDS_Iterator anIt(aSewing.SewedShape()); anIt.More(); anIt.Next())
  {
    aParts.push_back(anIt.Value());
    for (TopExp_Explorer anExp(anIt.Value(), TopAbs_FACE); anExp.More(); anExp.Next())
      aPartOf.Bind(anExp.Current(), Standard_Integer(aParts.size()) - 1);
  }
  if (aSewing.SewedShape().ShapeType() != TopAbs_COMPOUND)
  {
    aParts.assign(1, aSewing.SewedShape());
    aPartOf.Clear();
    for (TopExp_Explorer anExp(aParts.front(), TopAbs_FACE); anExp.More(); anExp.Next())
      aPartOf.Bind(anExp.Current(), 0);
  }
  std::vector<Standard_Boolean> isPlaced(aParts.size(), Standard_False);
  std::vector<Item> aResult;
  size_t aNext = 0;
  for (size_t i = 0; i < theItems.size(); ++i)
  {
    if (aNext >= aFaces.size() || aFaces[aNext] != i)
    {
      aResult.push_back(theItems[i]);
      continue;
    }
    ++aNext;
    const TopoDS_Shape aSewn = aSewing.Modified(theItems[i].second);
    const Standard_Integer* aPart = aSewn.IsNull() ? nullptr : aPartOf.Seek(aSewn);
    if (aPart == nullptr)
    {
      aResult.push_back(theItems[i]);
      continue;
    }
    // The face as its shell holds it, turned or not.
    TopoDS_Shape aFace = aSewn;
    for (TopExp_Explorer anExp(aParts[size_t(*aPart)], TopAbs_FACE); anExp.More(); anExp.Next())
      if (anExp.Current().IsSame(aSewn))
      {
        aFace = anExp.Current();
        break;
      }
    if (!aFace.IsEqual(theItems[i].second))
      theProcess->Rebind(theItems[i].first, new TransferBRep_ShapeBinder(aFace));
    if (!isPlaced[size_t(*aPart)])
    {
      isPlaced[size_t(*aPart)] = Standard_True;
      aResult.emplace_back(theItems[i].first, aParts[size_t(*aPart)]);
    }
  }
  theItems.swap(aResult);
}

void IGESToBRep_Actor::SetRoots(const quorvane::handle<TColStd_HSequenceOfTransient>& theRoots,
                                const quorvane::handle<IGESData_IGESModel>& theModel)
{
  myAhead.clear();
  myAheadIndex.clear();
  myAheadResults.clear();
  std::unordered_set<const IGESData_IGESEntity*> aVisited;
  for (Standard_Integer i = 1; !theRoots.IsNull() && i <= theRoots->Length(); ++i)
  {
    const quorvane::handle<IGESData_IGESEntity> anEntity =
      quorvane::handle<IGESData_IGESEntity>::DownCast(theRoots->Value(i));
    if (!anEntity.IsNull())
      addAhead(anEntity, theModel, aVisited, 0);
  }
  myAheadResults.resize(myAhead.size());
}

void IGESToBRep_Actor::addAhead(const quorvane::handle<IGESData_IGESEntity>& theEntity,
                                const quorvane::handle<IGESData_IGESModel>& theModel,
                                std::unordered_set<const IGESData_IGESEntity*>& theVisited, const int theDepth)
{
  if (isTranslatedAhead(*theEntity))
  {
    if (myAheadIndex.emplace(theEntity.get(), myAhead.size()).second)
      myAhead.push_back(theEntity);
    return;
  }
  // A file of one part written as a subfigure or a group holds all its
  // faces there: they are translated ahead as roots are. A member the
  // transfer refuses (a cycle, too deep) only wastes its translation.
  if (theModel.IsNull() || theEntity->IsBroken() || theDepth >= IGESToBRep_Structure::THE_MAX_NESTING
      || !theVisited.insert(theEntity.get()).second)
    return;
  std::vector<int> aMembers;
  if (theEntity->TypeNumber() == 408)
  {
    Standard_Integer aDefinition = 0;
    if (theEntity->IntegerParam(1, aDefinition))
      aMembers.push_back(aDefinition);
  }
  else if ((theEntity->TypeNumber() == 308 || IGESToBRep_Structure::IsGroup(*theEntity))
           && !IGESToBRep_Structure::MemberPointers(*theEntity, aMembers))
    return;
  for (const int aMember : aMembers)
  {
    const quorvane::handle<IGESData_IGESEntity> anEntity = theModel->EntityByDirNumber(aMember);
    if (!anEntity.IsNull())
      addAhead(anEntity, theModel, theVisited, theDepth + 1);
  }
}

IGESToBRep_CurveAndSurface::Translation*
IGESToBRep_Actor::ahead(const quorvane::handle<IGESData_IGESEntity>& theEntity,
                        const quorvane::handle<IGESData_IGESModel>& theModel,
                        const quorvane::handle<Transfer_TransientProcess>& theProcess)
{
  const auto aFound = myAheadIndex.find(theEntity.get());
  if (aFound == myAheadIndex.end())
    return nullptr;
  const size_t anIndex = aFound->second;
  if (!myAheadResults[anIndex])
  {
    if (isBreak(theProcess))
      return nullptr;
    // This root and the next ones not translated yet.
    const size_t aBatch =
      THE_AHEAD_PER_THREAD * size_t(std::max(1, OSD_ThreadPool::DefaultPool()->NbDefaultThreadsToLaunch()));
    std::vector<size_t> anItems;
    for (size_t i = anIndex; i < myAhead.size() && anItems.size() < aBatch; ++i)
      if (!myAheadResults[i])
        anItems.push_back(i);
    const IGESToBRep_CurveAndSurface& aTool = tool(theModel);
    std::vector<IGESToBRep_CurveAndSurface::Translation> aResults(anItems.size());
    OSD_Parallel::For(0, Standard_Integer(anItems.size()), [&](const Standard_Integer i) {
      aResults[size_t(i)] = aTool.Translate(myAhead[anItems[size_t(i)]]);
    });
    for (size_t i = 0; i < anItems.size(); ++i)
      myAheadResults[anItems[i]].reset(new IGESToBRep_CurveAndSurface::Translation(std::move(aResults[i])));
  }
  return myAheadResults[anIndex].get();
}

quorvane::handle<TColStd_HSequenceOfTransient> IGESToBRep_Actor::Roots(const quorvane::handle<IGESData_IGESModel>& theModel,
                                                                       const Standard_Boolean theOnlyVisible)
{
  const quorvane::handle<TColStd_HSequenceOfTransient> aRoots = new TColStd_HSequenceOfTransient();
  if (theModel.IsNull())
    return aRoots;
  // Members of a group that is read as a whole are read through it, not
  // twice. A group is left to another only when it does not lead back to
  // that one: groups in a cycle stay roots, and the transfer reports the cycle.
  const Standard_Integer aNb = theModel->NbEntities();
  std::unordered_map<int, std::vector<int>> aGroups;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const quorvane::handle<IGESData_IGESEntity> anEntity = theModel->Entity(i);
    std::vector<int> aMembers;
    if (!anEntity.IsNull() && IGESToBRep_Structure::IsGroup(*anEntity) && anEntity->SubordinateStatus() == 0
        && (!theOnlyVisible || anEntity->BlankStatus() == 0) && IGESToBRep_Structure::MemberPointers(*anEntity, aMembers))
      aGroups[2 * i - 1] = std::move(aMembers);
  }
  const auto leadsTo = [&aGroups](const int theFrom, const int theTo) {
    std::vector<int> aFront{ theFrom };
    std::unordered_set<int> aSeen{ theFrom };
    for (int aLevel = 0; aLevel < IGESToBRep_Structure::THE_MAX_NESTING && !aFront.empty(); ++aLevel)
    {
      std::vector<int> aNext;
      for (const int aGroup : aFront)
      {
        const auto aFound = aGroups.find(aGroup);
        if (aFound == aGroups.end())
          continue;
        for (const int aMember : aFound->second)
        {
          if (aMember == theTo)
            return true;
          if (aSeen.insert(aMember).second)
            aNext.push_back(aMember);
        }
      }
      aFront.swap(aNext);
    }
    return false;
  };
  std::unordered_set<int> aGrouped;
  for (const auto& aGroup : aGroups)
  {
    for (const int aMember : aGroup.second)
    {
      if (aMember != aGroup.first && (aGroups.count(aMember) == 0 || !leadsTo(aMember, aGroup.first)))
        aGrouped.insert(aMember);
    }
  }
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const quorvane::handle<IGESData_IGESEntity> anEntity = theModel->Entity(i);
    if (anEntity.IsNull() || anEntity->SubordinateStatus() != 0 || anEntity->TypeNumber() == 308
        || !isGeometry(*anEntity) || (theOnlyVisible && anEntity->BlankStatus() != 0)
        || aGrouped.count(2 * i - 1) != 0)
      continue;
    aRoots->Append(anEntity);
  }
  return aRoots;
}

quorvane::handle<TColStd_HSequenceOfTransient> IGESToBRep_Actor::Skipped(const quorvane::handle<IGESData_IGESModel>& theModel)
{
  const quorvane::handle<TColStd_HSequenceOfTransient> aList = new TColStd_HSequenceOfTransient();
  if (theModel.IsNull())
    return aList;
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
  {
    const quorvane::handle<IGESData_IGESEntity> anEntity = theModel->Entity(i);
    if (!anEntity.IsNull() && anEntity->SubordinateStatus() == 0 && !isGeometry(*anEntity) && !servesOthers(*anEntity))
      aList->Append(anEntity);
  }
  return aList;
}
