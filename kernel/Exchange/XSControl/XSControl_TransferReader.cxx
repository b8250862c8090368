#include <XSControl_TransferReader.hxx>

#include <TransferBRep.hxx>
#include <XSControl_Controller.hxx>

void XSControl_TransferReader::SetController(const quorvane::handle<XSControl_Controller>& theController)
{
  if (myController != theController)
    myActor.Nullify();
  myController = theController;
}

quorvane::handle<Transfer_ActorOfTransientProcess> XSControl_TransferReader::Actor()
{
  if (myActor.IsNull() && !myController.IsNull() && !myModel.IsNull())
    myActor = myController->ActorRead(myModel);
  return myActor;
}

void XSControl_TransferReader::SetModel(const quorvane::handle<Interface_InterfaceModel>& theModel)
{
  if (myModel != theModel)
  {
    myResults.Clear();
    myGraph.Nullify();
  }
  myModel = theModel;
  if (!myProcess.IsNull())
    myProcess->SetModel(theModel);
}

void XSControl_TransferReader::SetGraph(const quorvane::handle<Interface_HGraph>& theGraph)
{
  if (theGraph.IsNull())
  {
    myModel.Nullify();
    myGraph.Nullify();
    return;
  }
  if (myModel != theGraph->Graph().Model())
    myResults.Clear();
  myGraph = theGraph;
  myModel = theGraph->Graph().Model();
  if (!myProcess.IsNull())
    myProcess->SetGraph(theGraph);
}

void XSControl_TransferReader::SetContext(const Standard_CString theName,
                                          const quorvane::handle<Standard_Transient>& theContext)
{
  if (theName != nullptr)
    myContext.Bind(TCollection_AsciiString(theName), theContext);
}

Standard_Boolean XSControl_TransferReader::GetContext(const Standard_CString theName,
                                                      const quorvane::handle<Standard_Type>& theType,
                                                      quorvane::handle<Standard_Transient>& theContext) const
{
  theContext.Nullify();
  if (theName == nullptr || !myContext.Find(TCollection_AsciiString(theName), theContext) || theContext.IsNull())
    return Standard_False;
  if (!theContext->IsKind(theType))
  {
    theContext.Nullify();
    return Standard_False;
  }
  return Standard_True;
}

void XSControl_TransferReader::Clear(const Standard_Integer theMode)
{
  if ((theMode & 1) != 0)
  {
    myResults.Clear();
    myLastChecks.Clear();
  }
  if ((theMode & 2) != 0)
  {
    myModel.Nullify();
    myGraph.Nullify();
    myProcess.Nullify();
    myActor.Nullify();
    myContext.Clear();
    myFileName.Clear();
  }
}

void XSControl_TransferReader::SetTransientProcess(const quorvane::handle<Transfer_TransientProcess>& theProcess)
{
  myProcess = theProcess;
  if (myProcess.IsNull())
    return;
  if (!myGraph.IsNull())
    myProcess->SetGraph(myGraph);
  else
    myProcess->SetModel(myModel);
}

Standard_Boolean XSControl_TransferReader::BeginTransfer()
{
  if (myModel.IsNull() || Actor().IsNull())
    return Standard_False;
  if (myProcess.IsNull())
    SetTransientProcess(new Transfer_TransientProcess(Max(myModel->NbEntities(), 100)));
  myProcess->SetActor(nullptr);
  myProcess->SetActor(myActor);
  myProcess->SetErrorHandle(Standard_True);
  for (NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>>::Iterator anIter(myContext);
       anIter.More(); anIter.Next())
    myProcess->SetContext(anIter.Key().ToCString(), anIter.Value());
  return Standard_True;
}

Standard_Boolean XSControl_TransferReader::Recognize(const quorvane::handle<Standard_Transient>& theEntity)
{
  const quorvane::handle<Transfer_ActorOfTransientProcess> anActor = Actor();
  return !anActor.IsNull() && !theEntity.IsNull() && anActor->Recognize(theEntity);
}

Standard_Integer XSControl_TransferReader::TransferOne(const quorvane::handle<Standard_Transient>& theEntity,
                                                       const Standard_Boolean theToRecord,
                                                       const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theEntity.IsNull() || myModel.IsNull() || Actor().IsNull())
    return 0;
  if (myProcess.IsNull() && !BeginTransfer())
    return 0;
  if (myGraph.IsNull())
    myProcess->SetModel(myModel);
  else
    myProcess->SetGraph(myGraph);
  if (!theProgress.IsNull())
    myProcess->SetProgress(theProgress);

  const Standard_Integer aNbBefore = myProcess->NbMapped();
  myProcess->Transfer(theEntity);
  if (!myProcess->GetProgress().IsNull() && myProcess->GetProgress()->UserBreak())
    return 0;
  myProcess->SetRoot(theEntity);
  // The checks of what this transfer made, and of the entity itself when
  // an earlier transfer had made it.
  myLastChecks = myProcess->CheckList(aNbBefore + 1, myProcess->NbMapped(), Standard_False);
  const Standard_Integer anIndex = myProcess->MapIndex(theEntity);
  if (anIndex > 0 && anIndex <= aNbBefore)
    myLastChecks.Merge(myProcess->CheckList(anIndex, anIndex, Standard_False));
  myLastChecks.SetModel(myModel);

  const quorvane::handle<Transfer_Binder> aBinder = myProcess->Find(theEntity);
  if (aBinder.IsNull())
    return 0;
  if (theToRecord)
    RecordResult(theEntity);
  return aBinder->HasResult() ? 1 : 0;
}

Standard_Integer XSControl_TransferReader::TransferList(const quorvane::handle<TColStd_HSequenceOfTransient>& theList,
                                                        const Standard_Boolean theToRecord,
                                                        const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theList.IsNull())
    return 0;
  Interface_CheckIterator aChecks;
  Standard_Integer aNbDone = 0;
  for (Standard_Integer i = 1; i <= theList->Length(); ++i)
  {
    aNbDone += TransferOne(theList->Value(i), theToRecord, theProgress);
    aChecks.Merge(myLastChecks);
    if (!theProgress.IsNull() && theProgress->UserBreak())
      break;
  }
  myLastChecks = aChecks;
  myLastChecks.SetModel(myModel);
  return aNbDone;
}

Standard_Integer XSControl_TransferReader::TransferRoots(const Interface_Graph& theGraph,
                                                         const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (Actor().IsNull())
    return 0;
  quorvane::handle<TColStd_HSequenceOfTransient> aRoots = new TColStd_HSequenceOfTransient();
  Interface_EntityIterator anIter = theGraph.RootEntities();
  for (anIter.Start(); anIter.More(); anIter.Next())
  {
    if (Recognize(anIter.Value()))
      aRoots->Append(anIter.Value());
  }
  return TransferList(aRoots, Standard_True, theProgress);
}

Standard_Boolean XSControl_TransferReader::RecordResult(const quorvane::handle<Standard_Transient>& theEntity)
{
  if (myProcess.IsNull() || theEntity.IsNull())
    return Standard_False;
  const quorvane::handle<Transfer_Binder> aBinder = myProcess->Find(theEntity);
  if (aBinder.IsNull() || !aBinder->HasResult())
    return Standard_False;
  myResults.Bind(theEntity, aBinder);
  return Standard_True;
}

Standard_Boolean XSControl_TransferReader::IsRecorded(const quorvane::handle<Standard_Transient>& theEntity) const
{
  return !theEntity.IsNull() && myResults.IsBound(theEntity);
}

Standard_Boolean XSControl_TransferReader::HasResult(const quorvane::handle<Standard_Transient>& theEntity) const
{
  return !myProcess.IsNull() && !theEntity.IsNull() && myProcess->IsBound(theEntity);
}

quorvane::handle<TColStd_HSequenceOfTransient> XSControl_TransferReader::RecordedList() const
{
  quorvane::handle<TColStd_HSequenceOfTransient> aList = new TColStd_HSequenceOfTransient();
  if (myModel.IsNull())
    return aList;
  for (Standard_Integer i = 1; i <= myModel->NbEntities(); ++i)
  {
    if (myResults.IsBound(myModel->Value(i)))
      aList->Append(myModel->Value(i));
  }
  return aList;
}

Standard_Boolean XSControl_TransferReader::Skip(const quorvane::handle<Standard_Transient>& theEntity)
{
  return !theEntity.IsNull() && myResults.UnBind(theEntity);
}

TopoDS_Shape XSControl_TransferReader::ShapeResult(const quorvane::handle<Standard_Transient>& theEntity) const
{
  const quorvane::handle<Transfer_Binder>* aRecorded = theEntity.IsNull() ? nullptr : myResults.Seek(theEntity);
  if (aRecorded != nullptr)
    return TransferBRep::ShapeResult(*aRecorded);
  return TransferBRep::ShapeResult(myProcess, theEntity);
}

quorvane::handle<Standard_Transient> XSControl_TransferReader::EntityFromShapeResult(const TopoDS_Shape& theShape) const
{
  if (myProcess.IsNull() || theShape.IsNull())
    return quorvane::handle<Standard_Transient>();
  for (Standard_Integer i = 1; i <= myProcess->NbMapped(); ++i)
  {
    const TopoDS_Shape aResult = TransferBRep::ShapeResult(myProcess->MapItem(i));
    if (!aResult.IsNull() && aResult.IsSame(theShape))
      return myProcess->Mapped(i);
  }
  return quorvane::handle<Standard_Transient>();
}

quorvane::handle<TopTools_HSequenceOfShape> XSControl_TransferReader::ShapeResultList(const Standard_Boolean theIsRecorded)
{
  if (!theIsRecorded)
    return TransferBRep::Shapes(myProcess, Standard_True);
  quorvane::handle<TopTools_HSequenceOfShape> aShapes = new TopTools_HSequenceOfShape();
  const quorvane::handle<TColStd_HSequenceOfTransient> aList = RecordedList();
  for (Standard_Integer i = 1; i <= aList->Length(); ++i)
  {
    const TopoDS_Shape aShape = ShapeResult(aList->Value(i));
    if (!aShape.IsNull())
      aShapes->Append(aShape);
  }
  return aShapes;
}

Interface_CheckIterator XSControl_TransferReader::CheckList(const Standard_Boolean theErrorsOnly) const
{
  if (myProcess.IsNull())
    return Interface_CheckIterator();
  Interface_CheckIterator aList = myProcess->CheckList(theErrorsOnly);
  aList.SetModel(myModel);
  return aList;
}

void XSControl_TransferReader::PrintStats(const quorvane::handle<Message_Messenger>& theMessenger,
                                          const Standard_Integer theWhat) const
{
  if (theMessenger.IsNull())
    return;
  if (myProcess.IsNull())
  {
    theMessenger->Send("  ***  No Transfer done  ***", Message_Info);
    return;
  }
  myProcess->PrintStats(theWhat, theMessenger);
}
