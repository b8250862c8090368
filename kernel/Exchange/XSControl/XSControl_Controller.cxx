#include <XSControl_Controller.hxx>

#include <Interface_Static.hxx>
#include <Transfer_FinderProcess.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>
#include <Transfer_TransientListBinder.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <XSControl_WorkSession.hxx>

#include <mutex>

namespace
{
  struct Registry
  {
    std::mutex Mutex;
    NCollection_DataMap<TCollection_AsciiString, quorvane::handle<XSControl_Controller>> Controllers;
  };

  Registry& registry()
  {
    static Registry THE_REGISTRY;
    return THE_REGISTRY;
  }
}

XSControl_Controller::XSControl_Controller(const Standard_CString theLongName, const Standard_CString theShortName)
: myShortName(theShortName != nullptr ? theShortName : ""),
  myLongName(theLongName != nullptr ? theLongName : "")
{
  Interface_Static::Standards();
  TraceStatic("read.precision.mode", 5);
  TraceStatic("read.precision.val", 5);
  TraceStatic("write.precision.mode", 6);
  TraceStatic("write.precision.val", 6);
}

void XSControl_Controller::SetNames(const Standard_CString theLongName, const Standard_CString theShortName)
{
  if (theLongName != nullptr && theLongName[0] != '\0')
    myLongName = theLongName;
  if (theShortName != nullptr && theShortName[0] != '\0')
    myShortName = theShortName;
}

void XSControl_Controller::AutoRecord() const
{
  Record(Name(Standard_True));
  Record(Name(Standard_False));
}

void XSControl_Controller::Record(const Standard_CString theName) const
{
  if (theName == nullptr || theName[0] == '\0')
    return;
  Registry& aRegistry = registry();
  std::lock_guard<std::mutex> aLock(aRegistry.Mutex);
  aRegistry.Controllers.Bind(TCollection_AsciiString(theName), const_cast<XSControl_Controller*>(this));
}

quorvane::handle<XSControl_Controller> XSControl_Controller::Recorded(const Standard_CString theName)
{
  quorvane::handle<XSControl_Controller> aController;
  if (theName == nullptr)
    return aController;
  Registry& aRegistry = registry();
  std::lock_guard<std::mutex> aLock(aRegistry.Mutex);
  aRegistry.Controllers.Find(TCollection_AsciiString(theName), aController);
  return aController;
}

quorvane::handle<Transfer_ActorOfTransientProcess> XSControl_Controller::ActorRead(
  const quorvane::handle<Interface_InterfaceModel>&) const
{
  return myAdaptorRead;
}

quorvane::handle<Transfer_ActorOfFinderProcess> XSControl_Controller::ActorWrite() const
{
  return myAdaptorWrite;
}

void XSControl_Controller::SetModeWrite(const Standard_Integer theMin, const Standard_Integer theMax,
                                        const Standard_Boolean theIsShape)
{
  ModeRange& aRange = theIsShape ? myShapeModes : myTransientModes;
  aRange.IsSet = theMin <= theMax;
  aRange.Min = theMin;
  aRange.Max = theMax;
  aRange.Helps.Clear();
}

void XSControl_Controller::SetModeWriteHelp(const Standard_Integer theMode, const Standard_CString theHelp,
                                            const Standard_Boolean theIsShape)
{
  ModeRange& aRange = theIsShape ? myShapeModes : myTransientModes;
  if (!aRange.IsSet || theMode < aRange.Min || theMode > aRange.Max)
    return;
  aRange.Helps.Bind(theMode, TCollection_AsciiString(theHelp != nullptr ? theHelp : ""));
}

Standard_Boolean XSControl_Controller::ModeWriteBounds(Standard_Integer& theMin, Standard_Integer& theMax,
                                                       const Standard_Boolean theIsShape) const
{
  const ModeRange& aRange = theIsShape ? myShapeModes : myTransientModes;
  theMin = aRange.Min;
  theMax = aRange.Max;
  return aRange.IsSet;
}

Standard_Boolean XSControl_Controller::IsModeWrite(const Standard_Integer theMode, const Standard_Boolean theIsShape) const
{
  const ModeRange& aRange = theIsShape ? myShapeModes : myTransientModes;
  return !aRange.IsSet || (theMode >= aRange.Min && theMode <= aRange.Max);
}

Standard_CString XSControl_Controller::ModeWriteHelp(const Standard_Integer theMode, const Standard_Boolean theIsShape) const
{
  const ModeRange& aRange = theIsShape ? myShapeModes : myTransientModes;
  const TCollection_AsciiString* aHelp = aRange.Helps.Seek(theMode);
  return aHelp != nullptr ? aHelp->ToCString() : "";
}

Standard_Boolean XSControl_Controller::RecognizeWriteTransient(const quorvane::handle<Standard_Transient>& theObject,
                                                               const Standard_Integer theMode) const
{
  const quorvane::handle<Transfer_ActorOfFinderProcess> anActor = ActorWrite();
  if (anActor.IsNull() || theObject.IsNull())
    return Standard_False;
  anActor->ModeTrans() = theMode;
  return anActor->Recognize(new Transfer_TransientMapper(theObject));
}

IFSelect_ReturnStatus XSControl_Controller::TransferWriteTransient(const quorvane::handle<Standard_Transient>& theObject,
                                                                   const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                                   const quorvane::handle<Interface_InterfaceModel>& theModel,
                                                                   const Standard_Integer theMode,
                                                                   const quorvane::handle<Message_ProgressIndicator>& theProgress) const
{
  if (theObject.IsNull())
    return IFSelect_RetVoid;
  return transferFinder(new Transfer_TransientMapper(theObject), theProcess, theModel, theMode, theProgress);
}

Standard_Boolean XSControl_Controller::RecognizeWriteShape(const TopoDS_Shape& theShape,
                                                           const Standard_Integer theMode) const
{
  const quorvane::handle<Transfer_ActorOfFinderProcess> anActor = ActorWrite();
  if (anActor.IsNull() || theShape.IsNull())
    return Standard_False;
  anActor->ModeTrans() = theMode;
  return anActor->Recognize(new TransferBRep_ShapeMapper(theShape));
}

IFSelect_ReturnStatus XSControl_Controller::TransferWriteShape(const TopoDS_Shape& theShape,
                                                               const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                               const quorvane::handle<Interface_InterfaceModel>& theModel,
                                                               const Standard_Integer theMode,
                                                               const quorvane::handle<Message_ProgressIndicator>& theProgress) const
{
  if (theShape.IsNull())
    return IFSelect_RetVoid;
  return transferFinder(new TransferBRep_ShapeMapper(theShape), theProcess, theModel, theMode, theProgress);
}

IFSelect_ReturnStatus XSControl_Controller::transferFinder(const quorvane::handle<Transfer_Finder>& theFinder,
                                                           const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                           const quorvane::handle<Interface_InterfaceModel>& theModel,
                                                           const Standard_Integer theMode,
                                                           const quorvane::handle<Message_ProgressIndicator>& theProgress) const
{
  return transferFinder(theFinder, ActorWrite(), theProcess, theModel, theMode, theProgress);
}

IFSelect_ReturnStatus XSControl_Controller::transferFinder(const quorvane::handle<Transfer_Finder>& theFinder,
                                                           const quorvane::handle<Transfer_ActorOfFinderProcess>& theActor,
                                                           const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                           const quorvane::handle<Interface_InterfaceModel>& theModel,
                                                           const Standard_Integer theMode,
                                                           const quorvane::handle<Message_ProgressIndicator>& theProgress) const
{
  if (theFinder.IsNull() || theProcess.IsNull() || theModel.IsNull())
    return IFSelect_RetVoid;
  if (theActor.IsNull())
    return IFSelect_RetError;
  theActor->ModeTrans() = theMode;
  theProcess->SetModel(theModel);
  theProcess->SetActor(theActor);
  if (!theProgress.IsNull())
    theProcess->SetProgress(theProgress);
  theProcess->Transfer(theFinder);

  IFSelect_ReturnStatus aStatus = IFSelect_RetFail;
  for (quorvane::handle<Transfer_Binder> aBinder = theProcess->Find(theFinder); !aBinder.IsNull();
       aBinder = aBinder->NextResult())
  {
    if (const Transfer_SimpleBinderOfTransient* aSimple = dynamic_cast<const Transfer_SimpleBinderOfTransient*>(aBinder.get()))
    {
      if (!aSimple->Result().IsNull())
      {
        theModel->AddWithRefs(aSimple->Result(), myAdaptorProtocol);
        aStatus = IFSelect_RetDone;
      }
    }
    else if (const Transfer_TransientListBinder* aList = dynamic_cast<const Transfer_TransientListBinder*>(aBinder.get()))
    {
      for (Standard_Integer i = 1; i <= aList->NbTransients(); ++i)
      {
        theModel->AddWithRefs(aList->Transient(i), myAdaptorProtocol);
        aStatus = IFSelect_RetDone;
      }
    }
    else if (aBinder->HasResult())
    {
      // A result of another kind (the actor filled the model itself).
      aStatus = IFSelect_RetDone;
    }
  }
  return aStatus;
}

void XSControl_Controller::AddSessionItem(const quorvane::handle<Standard_Transient>& theItem,
                                          const Standard_CString theName, const Standard_Boolean theToApply)
{
  if (theItem.IsNull() || theName == nullptr || theName[0] == '\0')
    return;
  SessionItemInfo anInfo;
  anInfo.Name = theName;
  anInfo.Item = theItem;
  anInfo.ToApply = theToApply;
  mySessionItems.Append(anInfo);
}

quorvane::handle<Standard_Transient> XSControl_Controller::SessionItem(const Standard_CString theName) const
{
  if (theName == nullptr)
    return quorvane::handle<Standard_Transient>();
  for (Standard_Integer i = 1; i <= mySessionItems.Length(); ++i)
  {
    if (mySessionItems.Value(i).Name.IsEqual(theName))
      return mySessionItems.Value(i).Item;
  }
  return quorvane::handle<Standard_Transient>();
}

void XSControl_Controller::Customise(quorvane::handle<XSControl_WorkSession>& theSession)
{
  if (theSession.IsNull())
    return;
  for (Standard_Integer i = 1; i <= mySessionItems.Length(); ++i)
  {
    const SessionItemInfo& anInfo = mySessionItems.Value(i);
    theSession->AddNamedItem(anInfo.Name.ToCString(), anInfo.Item, anInfo.ToApply);
  }
}

void XSControl_Controller::TraceStatic(const Standard_CString theName, const Standard_Integer theUse)
{
  if (theName == nullptr || Interface_Static::Static(theName).IsNull())
    return;
  myStaticNames.Append(TCollection_AsciiString(theName));
  myStaticUses.Append(theUse);
}
