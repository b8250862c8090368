#include <XSControl_Reader.hxx>

#include <Message.hxx>
#include <Standard_OutOfRange.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <XSAlgo.hxx>

XSControl_Reader::XSControl_Reader()
: myRootsComputed(Standard_False)
{
  SetWS(new XSControl_WorkSession());
}

XSControl_Reader::XSControl_Reader(const Standard_CString theNorm)
: myRootsComputed(Standard_False)
{
  SetWS(new XSControl_WorkSession());
  SetNorm(theNorm);
}

XSControl_Reader::XSControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession,
                                   const Standard_Boolean theScratch)
: myRootsComputed(Standard_False)
{
  SetWS(theSession, theScratch);
}

Standard_Boolean XSControl_Reader::SetNorm(const Standard_CString theNorm)
{
  if (myWS.IsNull())
    SetWS(new XSControl_WorkSession());
  const Standard_Boolean isDone = myWS->SelectNorm(theNorm);
  if (isDone)
    myWS->InitTransferReader(0);
  return isDone;
}

void XSControl_Reader::SetWS(const quorvane::handle<XSControl_WorkSession>& theSession,
                             const Standard_Boolean theScratch)
{
  myRoots.Clear();
  myRootsComputed = Standard_False;
  myShapes.Clear();
  myWS = theSession.IsNull() ? new XSControl_WorkSession() : theSession;
  if (theScratch)
    myWS->ClearData(1);
  myWS->InitTransferReader(0);
}

IFSelect_ReturnStatus XSControl_Reader::ReadFile(const Standard_CString theFileName)
{
  const IFSelect_ReturnStatus aStatus = myWS->ReadFile(theFileName);
  if (aStatus == IFSelect_RetDone)
  {
    myRoots.Clear();
    myRootsComputed = Standard_False;
  }
  myWS->InitTransferReader(4);
  return aStatus;
}

IFSelect_ReturnStatus XSControl_Reader::ReadStream(const Standard_CString theName, std::istream& theStream)
{
  const IFSelect_ReturnStatus aStatus = myWS->ReadStream(theName, theStream);
  if (aStatus == IFSelect_RetDone)
  {
    myRoots.Clear();
    myRootsComputed = Standard_False;
  }
  myWS->InitTransferReader(4);
  return aStatus;
}

quorvane::handle<Interface_InterfaceModel> XSControl_Reader::Model() const
{
  return myWS->Model();
}

Standard_Integer XSControl_Reader::NbRootsForTransfer()
{
  if (myRootsComputed)
    return myRoots.Length();
  myRootsComputed = Standard_True;
  myRoots.Clear();
  if (!myWS->ComputeGraph())
    return 0;
  const quorvane::handle<XSControl_TransferReader>& aReader = myWS->TransferReader();
  if (aReader->Model() != myWS->Model())
    myWS->InitTransferReader(0);
  Interface_EntityIterator aRoots = myWS->Graph().RootEntities();
  for (aRoots.Start(); aRoots.More(); aRoots.Next())
  {
    if (aReader->Recognize(aRoots.Value()))
      myRoots.Append(aRoots.Value());
  }
  return myRoots.Length();
}

quorvane::handle<Standard_Transient> XSControl_Reader::RootForTransfer(const Standard_Integer theNum)
{
  if (theNum < 1 || theNum > NbRootsForTransfer())
    return quorvane::handle<Standard_Transient>();
  return myRoots.Value(theNum);
}

Standard_Boolean XSControl_Reader::TransferOneRoot(const Standard_Integer theNum,
                                                   const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return TransferEntity(RootForTransfer(theNum), theProgress);
}

Standard_Boolean XSControl_Reader::TransferOne(const Standard_Integer theNum,
                                               const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  return TransferEntity(myWS->StartingEntity(theNum), theProgress);
}

Standard_Boolean XSControl_Reader::TransferEntity(const quorvane::handle<Standard_Transient>& theEntity,
                                                  const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theEntity.IsNull())
    return Standard_False;
  const quorvane::handle<XSControl_TransferReader>& aReader = myWS->TransferReader();
  if (aReader->Model() != myWS->Model())
    myWS->InitTransferReader(0);
  if (!aReader->BeginTransfer())
    return Standard_False;
  XSAlgo::AlgoContainer()->PrepareForTransfer();
  if (aReader->TransferOne(theEntity, Standard_True, theProgress) == 0)
    return Standard_False;
  // An empty result is kept: it stands for an entity that gave nothing
  // drawable (an empty assembly) but was translated.
  myShapes.Append(aReader->ShapeResult(theEntity));
  return Standard_True;
}

Standard_Integer XSControl_Reader::TransferList(const quorvane::handle<TColStd_HSequenceOfTransient>& theList,
                                                const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theList.IsNull())
    return 0;
  Standard_Integer aNbDone = 0;
  for (Standard_Integer i = 1; i <= theList->Length(); ++i)
  {
    if (!theProgress.IsNull() && theProgress->UserBreak())
      break;
    if (TransferEntity(theList->Value(i), theProgress))
      ++aNbDone;
  }
  return aNbDone;
}

Standard_Integer XSControl_Reader::TransferRoots(const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  const Standard_Integer aNbRoots = NbRootsForTransfer();
  Standard_Integer aNbDone = 0;
  for (Standard_Integer i = 1; i <= aNbRoots; ++i)
  {
    if (!theProgress.IsNull() && theProgress->UserBreak())
      break;
    const Standard_Integer aNbBefore = myShapes.Length();
    if (TransferEntity(myRoots.Value(i), theProgress))
    {
      if (myShapes.Value(myShapes.Length()).IsNull())
        myShapes.Remove(myShapes.Length());
      if (myShapes.Length() > aNbBefore)
        ++aNbDone;
    }
  }
  return aNbDone;
}

TopoDS_Shape XSControl_Reader::Shape(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > myShapes.Length())
    throw Standard_OutOfRange("XSControl_Reader::Shape");
  return myShapes.Value(theNum);
}

TopoDS_Shape XSControl_Reader::OneShape() const
{
  if (myShapes.IsEmpty())
    return TopoDS_Shape();
  if (myShapes.Length() == 1)
    return myShapes.First();
  TopoDS_Compound aCompound;
  TopoDS_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (Standard_Integer i = 1; i <= myShapes.Length(); ++i)
  {
    if (!myShapes.Value(i).IsNull())
      aBuilder.Add(aCompound, myShapes.Value(i));
  }
  return aCompound;
}

void XSControl_Reader::PrintCheckLoad(const Standard_Boolean theFailsOnly, const IFSelect_PrintCount theMode) const
{
  myWS->PrintCheckList(Message::DefaultMessenger(), myWS->ModelCheckList(), theFailsOnly, theMode);
}

void XSControl_Reader::PrintCheckTransfer(const Standard_Boolean theFailsOnly, const IFSelect_PrintCount theMode) const
{
  myWS->PrintCheckList(Message::DefaultMessenger(), myWS->TransferReader()->CheckList(), theFailsOnly, theMode);
}

void XSControl_Reader::PrintStatsTransfer(const Standard_Integer theWhat, const Standard_Integer) const
{
  myWS->TransferReader()->PrintStats(Message::DefaultMessenger(), theWhat);
}

void XSControl_Reader::GetStatsTransfer(const quorvane::handle<TColStd_HSequenceOfTransient>& theList,
                                        Standard_Integer& theNbMapped, Standard_Integer& theNbWithResult,
                                        Standard_Integer& theNbWithFail) const
{
  theNbMapped = theNbWithResult = theNbWithFail = 0;
  const quorvane::handle<Transfer_TransientProcess> aProcess = myWS->MapReader();
  if (aProcess.IsNull())
    return;
  auto count = [&](const quorvane::handle<Transfer_Binder>& theBinder) {
    if (theBinder.IsNull())
      return;
    ++theNbMapped;
    if (theBinder->HasResult())
      ++theNbWithResult;
    if (theBinder->Check()->HasFailed())
      ++theNbWithFail;
  };
  if (theList.IsNull())
  {
    for (Standard_Integer i = 1; i <= aProcess->NbMapped(); ++i)
      count(aProcess->MapItem(i));
    return;
  }
  for (Standard_Integer i = 1; i <= theList->Length(); ++i)
    count(aProcess->Find(theList->Value(i)));
}
