#include <Transfer_TransientProcess.hxx>

#include <Standard_NoSuchObject.hxx>

Transfer_TransientProcess::Transfer_TransientProcess(const Standard_Integer theNb)
: Transfer_ProcessForTransient(theNb),
  myRootsForTransfer(new TColStd_HSequenceOfTransient())
{
}

void Transfer_TransientProcess::SetGraph(const quorvane::handle<Interface_HGraph>& theGraph)
{
  myGraph = theGraph;
  if (!theGraph.IsNull())
    myModel = theGraph->Graph().Model();
}

const Interface_Graph& Transfer_TransientProcess::Graph() const
{
  if (myGraph.IsNull())
    throw Standard_NoSuchObject("Transfer_TransientProcess::Graph : no graph");
  return myGraph->Graph();
}

void Transfer_TransientProcess::SetContext(const Standard_CString theName,
                                           const quorvane::handle<Standard_Transient>& theContext)
{
  if (theName != nullptr)
    myContext.Bind(TCollection_AsciiString(theName), theContext);
}

Standard_Boolean Transfer_TransientProcess::GetContext(const Standard_CString theName,
                                                       const quorvane::handle<Standard_Type>& theType,
                                                       quorvane::handle<Standard_Transient>& theContext) const
{
  theContext.Nullify();
  if (theName == nullptr || !myContext.Find(TCollection_AsciiString(theName), theContext))
    return Standard_False;
  if (theContext.IsNull() || !theContext->IsKind(theType))
  {
    theContext.Nullify();
    return Standard_False;
  }
  return Standard_True;
}

void Transfer_TransientProcess::PrintTrace(const quorvane::handle<Standard_Transient>& theStart,
                                           const quorvane::handle<Message_Messenger>& theMessenger) const
{
  if (theStart.IsNull() || theMessenger.IsNull())
    return;
  const Standard_Integer aNum = CheckNum(theStart);
  if (aNum > 0)
    theMessenger->Send(TCollection_AsciiString("#") + aNum + " ", Message_Info, Standard_False);
  theMessenger->Send(theStart->DynamicType()->Name(), Message_Info, Standard_False);
}

Standard_Integer Transfer_TransientProcess::CheckNum(const quorvane::handle<Standard_Transient>& theStart) const
{
  return myModel.IsNull() ? 0 : myModel->Number(theStart);
}

Interface_EntityIterator Transfer_TransientProcess::TypedSharings(const quorvane::handle<Standard_Transient>& theStart,
                                                                  const quorvane::handle<Standard_Type>& theType) const
{
  if (myGraph.IsNull())
    return Interface_EntityIterator();
  return myGraph->Graph().TypedSharings(theStart, theType);
}

Standard_Boolean Transfer_TransientProcess::IsDataLoaded(const quorvane::handle<Standard_Transient>& theEntity) const
{
  if (myModel.IsNull())
    return Standard_True;
  const Standard_Integer aNum = myModel->Number(theEntity);
  return aNum == 0 || (!myModel->IsUnknownEntity(aNum) && !myModel->IsErrorEntity(aNum));
}

Standard_Boolean Transfer_TransientProcess::IsDataFail(const quorvane::handle<Standard_Transient>& theEntity) const
{
  if (myModel.IsNull())
    return Standard_False;
  const Standard_Integer aNum = myModel->Number(theEntity);
  return aNum > 0 && myModel->IsErrorEntity(aNum);
}

void Transfer_TransientProcess::PrintStats(const Standard_Integer theMode,
                                           const quorvane::handle<Message_Messenger>& theMessenger) const
{
  if (theMessenger.IsNull())
    return;
  Transfer_IteratorOfProcessForTransient anIter = theMode == 0 ? RootResult(Standard_True) : CompleteResult(Standard_True);
  Standard_Integer aNbItems = 0, aNbResults = 0, aNbFails = 0, aNbWarnings = 0;
  for (anIter.Start(); anIter.More(); anIter.Next())
  {
    ++aNbItems;
    if (anIter.HasResult())
      ++aNbResults;
    if (anIter.HasFails())
      ++aNbFails;
    else if (anIter.HasWarnings())
      ++aNbWarnings;
  }
  TCollection_AsciiString aLine("*******                 Transfer Statistics                 *******\n");
  aLine += theMode == 0 ? "  Roots : " : "  Items : ";
  aLine += aNbItems;
  aLine += "  With result : ";
  aLine += aNbResults;
  aLine += "  With fails : ";
  aLine += aNbFails;
  aLine += "  With warnings only : ";
  aLine += aNbWarnings;
  theMessenger->Send(aLine, Message_Info);
}
